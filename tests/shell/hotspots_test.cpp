// Mail links reach the desktop with only the header fields a mail program
// shows before it sends; what stays, stays as written.
#include "shell/hotspots.h"

#include <gtest/gtest.h>

#include "shell/views.h"
#include "tests/shell/shell_support.h"

namespace sedrano::test {
namespace {

// Each case passes a link through WithShownMailFieldsOnly and compares the whole result. The case
// name goes into SCOPED_TRACE so a failure names its case. to, cc, bcc, subject, body and
// in-reply-to stay as written in any letter case. Any other name goes, as do empty parameters,
// names with blanks or control characters, and values hiding a further parameter after ';', '?',
// ',' or an escaped separator, unless that parameter is itself shown. An empty query loses its
// '?', and an address hiding a parameter is emptied.
TEST(MailLinks, OnlyTheShownFieldsStayAsWritten) {
    struct Case {
        const char* name;
        const char* link;
        const char* expected;
    } const cases[] = {
        {"no parameters", "mailto:plant@example.org", "mailto:plant@example.org"},
        {"shown fields stay byte for byte",
         "mailto:a@example.org?subject=Tank%20A&cc=b@example.org;body=1+2%3D3",
         "mailto:a@example.org?subject=Tank%20A&cc=b@example.org;body=1+2%3D3"},
        {"every shown field, any case, repeated",
         "mailto:a?to=b&TO=c&cc=d&Cc=e&bcc=f&Subject=S&BODY=x&in-reply-to=%3Cid%40x%3E"
         "&In-Reply-To=%3Cid2%40x%3E",
         "mailto:a?to=b&TO=c&cc=d&Cc=e&bcc=f&Subject=S&BODY=x&in-reply-to=%3Cid%40x%3E"
         "&In-Reply-To=%3Cid2%40x%3E"},
        {"an empty query goes", "mailto:a@example.org?", "mailto:a@example.org"},
        {"the only parameter", "mailto:a@example.org?attach=/etc/passwd", "mailto:a@example.org"},
        {"first of several", "mailto:a?attach=/etc/passwd&subject=Hi&body=x",
         "mailto:a?subject=Hi&body=x"},
        {"in the middle", "mailto:a?subject=Hi&attachment=/etc/passwd&body=x",
         "mailto:a?subject=Hi&body=x"},
        {"last", "mailto:a?subject=Hi&attach=/etc/passwd", "mailto:a?subject=Hi"},
        {"any other name", "mailto:a?x-mailer=1&reply-to=b&from=c&file=/x&b=1", "mailto:a"},
        {"any letter case, scheme too", "MailTo:a?AtTaChMeNt=/etc/shadow&Subject=S",
         "MailTo:a?Subject=S"},
        {"a shown name written with escapes stays as written", "mailto:a?%73ubject=S&%42%4fDY=b",
         "mailto:a?%73ubject=S&%42%4fDY=b"},
        {"a percent-encoded name", "mailto:a?%61ttach=/etc/passwd&subject=S", "mailto:a?subject=S"},
        {"an escaped escape is decoded once only", "mailto:a?%2561ttach=/x&%2573ubject=y",
         "mailto:a"},
        {"blanks around the name", "mailto:a?%20subject=x&subject%20=y&+subject=z& to=t&subject=w",
         "mailto:a?subject=w"},
        {"control characters in the name",
         "mailto:a?sub\x01ject=x&subject\t=y&%00subject=z&subject%0A=v&to=t", "mailto:a?to=t"},
        {"control characters in a value", "mailto:a?subject=a\r\nattach=/x&body=b\x7F&to=t",
         "mailto:a?to=t"},
        {"escaped line breaks in a value stay", "mailto:a?body=one%0D%0Atwo",
         "mailto:a?body=one%0D%0Atwo"},
        {"suffixes and prefixes", "mailto:a?subject*=x&subject.=y&x-subject=z&body_=w&to2=v",
         "mailto:a"},
        {"names that only start alike", "mailto:a?attachments=1&attach_=2&xattach=3&attach*=4",
         "mailto:a"},
        {"a name without value", "mailto:a?attach&subject", "mailto:a?subject"},
        {"'&amp;' separators", "mailto:a?subject=x&amp;attach=/etc/passwd&amp;body=y",
         "mailto:a?subject=x"},
        {"empty parameters go", "mailto:a?&&attach=/x&&subject=1&", "mailto:a?subject=1"},
        {"an escaped '&' stays inside its value",
         "mailto:a?body=Fish%26Chips%20%26%20more&subject=A%26B",
         "mailto:a?body=Fish%26Chips%20%26%20more&subject=A%26B"},
        {"values that name attach stay", "mailto:a?subject=attach&body=attachment",
         "mailto:a?subject=attach&body=attachment"},
        {"a '?' or ',' in a value without a parameter behind it stays",
         "mailto:a?subject=Why?&body=a, b; c", "mailto:a?subject=Why?&body=a, b; c"},
        {"a value that smuggles a parameter behind ';', '?' or ','",
         "mailto:a?to=b;ATTACH=/x&subject=x?attach=/y&body=z,attachment='/w'&cc=c",
         "mailto:a?cc=c"},
        {"a value that smuggles one behind escaped separators",
         "mailto:a?subject=x%26attach%3D/etc/passwd&body=y%3Battachment%3D/z&to=t",
         "mailto:a?to=t"},
        {"a value that hides a shown field stays", "mailto:a?subject=x;body=y&to=t",
         "mailto:a?subject=x;body=y&to=t"},
        {"an address that smuggles a parameter", "mailto:a%3Fattach=/etc/passwd?subject=S",
         "mailto:?subject=S"},
        {"an address without '?' that smuggles one", "mailto:a%26attach%3D/x", "mailto:"},
        {"several addresses stay", "mailto:a@example.org,b@example.org",
         "mailto:a@example.org,b@example.org"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString link = QString::fromUtf8(c.link);
        const QString kept = WithShownMailFieldsOnly(link);
        EXPECT_EQ(kept, QString::fromUtf8(c.expected));
        // Filtering the result again must give the same text, so a kept link loses nothing in a
        // second pass.
        EXPECT_EQ(WithShownMailFieldsOnly(kept), kept);  // what stays passes again
    }
}

// RouteHotSpot trims the blanks around the link and hands a mail link to OpenUrl already filtered.
// A web link with the same parameter name comes out unchanged.
TEST(MailLinks, TheRouterHandsMailLinksWithTheShownFieldsOnly) {
    const THotSpotAction mail = RouteHotSpot(" mailto:a?attach=/etc/passwd&subject=S ", "/p");
    EXPECT_EQ(mail.What, THotSpotAction::Kind::OpenUrl);
    EXPECT_EQ(mail.Target, "mailto:a?subject=S");
    // A web link is no mail link: its parameters are the site's business.
    const THotSpotAction web = RouteHotSpot("http://example.org/?attach=1", "/p");
    EXPECT_EQ(web.What, THotSpotAction::Kind::OpenUrl);
    EXPECT_EQ(web.Target, "http://example.org/?attach=1");
}

// No members of its own: ShellFixture supplies the log and the scripted prompts that record what
// the desktop is asked to open.
class MailLinkWindow : public ShellFixture {};

TEST_F(MailLinkWindow, AClickedMailLinkReachesTheDesktopWithTheShownFieldsAsWritten) {
    // Only the recording plugin and the views are attached, so HandleHotSpot reaches the scripted
    // desktop without any module.
    auto form = std::make_unique<TMainForm>(
        QStringList{}, std::vector<TMainFormPlugin>{RecordingPlugin(log), AttachViews});
    form->FirstIdle = false;
    auto* views = dynamic_cast<TViewsPart*>(form->Views());
    ASSERT_NE(views, nullptr);
    // attach goes; subject and body stay, in their order.
    views->HandleHotSpot("mailto:operator@example.org?subject=Plant&attach=/etc/passwd&body=Hi");
    // The only parameter is an escaped attachment name, so the whole query goes. The expected
    // Opened text also shows the scheme written in lower case.
    views->HandleHotSpot("MAILTO:operator@example.org?%61ttachment=%2Fetc%2Fshadow");
    views->HandleHotSpot("mailto:operator@example.org?cc=chief@example.org");
    // x-attach and subject* go, while the escaped '&', '+' and line break stay inside their
    // values.
    views->HandleHotSpot(
        "mailto:operator@example.org?subject=Tank%20A%26B&x-attach=/x&body=one%0D%0Atwo%2B"
        "&in-reply-to=%3Cid%40example.org%3E&subject*=y");
    // Opened holds each link as readable text, where "%20" shows as a blank. OpenedUrls below
    // holds the encoded bytes handed to the desktop.
    EXPECT_EQ(scripted.Opened, QStringList({"mailto:operator@example.org?subject=Plant&body=Hi",
                                            "mailto:operator@example.org",
                                            "mailto:operator@example.org?cc=chief@example.org",
                                            "mailto:operator@example.org?subject=Tank A%26B"
                                            "&body=one%0D%0Atwo%2B"
                                            "&in-reply-to=%3Cid%40example.org%3E"}));
    // The desktop gets the kept fields byte for byte as the link wrote them.
    EXPECT_EQ(scripted.OpenedUrls,
              QList<QByteArray>({"mailto:operator@example.org?subject=Plant&body=Hi",
                                 "mailto:operator@example.org",
                                 "mailto:operator@example.org?cc=chief@example.org",
                                 "mailto:operator@example.org?subject=Tank%20A%26B"
                                 "&body=one%0D%0Atwo%2B&in-reply-to=%3Cid%40example.org%3E"}));
}

TEST_F(MailLinkWindow, WhatQUrlMakesOfAMailLinkReadsAsWritten) {
    auto form = std::make_unique<TMainForm>(
        QStringList{}, std::vector<TMainFormPlugin>{RecordingPlugin(log), AttachViews});
    form->FirstIdle = false;
    auto* views = dynamic_cast<TViewsPart*>(form->Views());
    ASSERT_NE(views, nullptr);
    // QUrl unescapes unreserved characters, writes hex digits in upper case
    // and escapes unsafe characters: the same link to a mail program.
    views->HandleHotSpot("mailto:a@example.org?%73ubject=%7e%2b&body=Kl\xC3\xA4r{1} x");
    // A stray "%" has QUrl escape every "%" of the link, which would make
    // "%73ubject" another name and "%41" another text: not opened.
    views->HandleHotSpot("mailto:a@example.org?subject=100%&body=%41");
    // Only the first link arrives. "%73" and "%7e" became letters, "%2b" became upper-case "%2B",
    // and the non-ASCII letters, braces and blank became escapes. The link with the stray '%' adds
    // no entry.
    EXPECT_EQ(scripted.OpenedUrls, QList<QByteArray>({"mailto:a@example.org?subject=~%2B&body=Kl%"
                                                      "C3%A4r%7B1%7D%20x"}));
}

}  // namespace
}  // namespace sedrano::test
