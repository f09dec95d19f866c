// Mail links reach the desktop without the parameters that would have the
// mail program attach files; everything else of the link stays as written.
#include "shell/hotspots.h"

#include <gtest/gtest.h>

#include "shell/views.h"
#include "tests/shell/shell_support.h"

namespace sedrano::test {
namespace {

TEST(MailLinks, AttachmentParametersAreRemovedAndTheRestStaysAsWritten) {
    struct Case {
        const char* name;
        const char* link;
        const char* expected;
    } const cases[] = {
        {"no parameters", "mailto:plant@example.org", "mailto:plant@example.org"},
        {"other parameters stay byte for byte",
         "mailto:a@example.org?subject=Tank%20A&cc=b@example.org;body=1+2%3D3",
         "mailto:a@example.org?subject=Tank%20A&cc=b@example.org;body=1+2%3D3"},
        {"an empty query stays", "mailto:a@example.org?", "mailto:a@example.org?"},
        {"the only parameter", "mailto:a@example.org?attach=/etc/passwd", "mailto:a@example.org"},
        {"first of several", "mailto:a?attach=/etc/passwd&subject=Hi&body=x",
         "mailto:a?subject=Hi&body=x"},
        {"in the middle", "mailto:a?subject=Hi&attachment=/etc/passwd&body=x",
         "mailto:a?subject=Hi&body=x"},
        {"last", "mailto:a?subject=Hi&attach=/etc/passwd", "mailto:a?subject=Hi"},
        {"several, each separator kept as written",
         "mailto:a?to=b;ATTACH=/x&cc=c&Attachment=/y;body=z&attach=/w",
         "mailto:a?to=b&cc=c;body=z"},
        {"any letter case, scheme too", "MailTo:a?AtTaChMeNt=/etc/shadow&Subject=S",
         "MailTo:a?Subject=S"},
        {"a percent-encoded name", "mailto:a?%61ttach=/etc/passwd&subject=S", "mailto:a?subject=S"},
        {"an escaped escape", "mailto:a?%2561ttach=/etc/passwd", "mailto:a"},
        {"an encoded upper-case name", "mailto:a?%41TTACHMENT=/x&b=1", "mailto:a?b=1"},
        {"blanks and '+' around the name", "mailto:a?%20attach%20=/x&+attach=/y&b=1",
         "mailto:a?b=1"},
        {"a name without value", "mailto:a?attach&b=1", "mailto:a?b=1"},
        {"a further '?' separates too", "mailto:a?subject=x?attach=/etc/passwd",
         "mailto:a?subject=x"},
        {"hidden behind escaped separators", "mailto:a?subject=x%26attach%3D/etc/passwd&b=1",
         "mailto:a?b=1"},
        {"hidden in the address", "mailto:a%3Fattach=/etc/passwd?subject=S", "mailto:?subject=S"},
        {"names that only start alike stay", "mailto:a?attachments=1&attach_=2&xattach=3",
         "mailto:a?attachments=1&attach_=2&xattach=3"},
        {"values that name attach stay", "mailto:a?subject=attach&body=attachment",
         "mailto:a?subject=attach&body=attachment"},
        {"empty parameters stay", "mailto:a?&&attach=/x&&b=1", "mailto:a?&&&b=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WithoutMailAttachments(QString::fromUtf8(c.link)), QString::fromUtf8(c.expected));
    }
}

TEST(MailLinks, TheRouterHandsOnlyMailLinksWithoutAttachments) {
    const THotSpotAction mail = RouteHotSpot(" mailto:a?attach=/etc/passwd&subject=S ", "/p");
    EXPECT_EQ(mail.What, THotSpotAction::Kind::OpenUrl);
    EXPECT_EQ(mail.Target, "mailto:a?subject=S");
    // A web link is no mail link: its parameters are the site's business.
    const THotSpotAction web = RouteHotSpot("http://example.org/?attach=1", "/p");
    EXPECT_EQ(web.What, THotSpotAction::Kind::OpenUrl);
    EXPECT_EQ(web.Target, "http://example.org/?attach=1");
}

class MailLinkWindow : public ShellFixture {};

TEST_F(MailLinkWindow, AClickedMailLinkReachesTheDesktopWithoutAttachments) {
    auto form = std::make_unique<TMainForm>(
        QStringList{}, std::vector<TMainFormPlugin>{RecordingPlugin(log), AttachViews});
    form->FirstIdle = false;
    auto* views = dynamic_cast<TViewsPart*>(form->Views());
    ASSERT_NE(views, nullptr);
    views->HandleHotSpot("mailto:operator@example.org?subject=Plant&attach=/etc/passwd&body=Hi");
    views->HandleHotSpot("MAILTO:operator@example.org?%61ttachment=%2Fetc%2Fshadow");
    views->HandleHotSpot("mailto:operator@example.org?cc=chief@example.org");
    EXPECT_EQ(scripted.Opened, QStringList({"mailto:operator@example.org?subject=Plant&body=Hi",
                                            "mailto:operator@example.org",
                                            "mailto:operator@example.org?cc=chief@example.org"}));
}

}  // namespace
}  // namespace sedrano::test
