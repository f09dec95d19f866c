// The parse of the page cleaner: libxml2 reads the page, and its events
// build the cleaner's own tree.
#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <algorithm>
#include <array>
#include <memory>

#include "platform/html/pagecss.h"
#include "platform/html/pagelimits.h"
#include "platform/html/pagetext.h"
#include "platform/html/pagetree.h"
#include "platform/html/pagevalues.h"

namespace sedrano::page {

namespace {

// Characters of a tool tip, an alt text, an anchor name or a class kept.
constexpr std::size_t kMaxAttributeChars = 300;

bool IsCell(std::string_view t) { return t == "td" || t == "th"; }

// The checked value of one attribute of a kept element, or empty.
std::string CheckAttribute(std::string_view tag, std::string_view name, const std::string& raw) {
    if (name == "style") {
        std::vector<std::string> refs;
        return CheckDeclarations(raw, refs);
    }
    if (name == "align") {
        const std::string v = AsciiLower(Trim(raw));
        return v == "left" || v == "right" || v == "center" || v == "justify" ? v : std::string();
    }
    if (name == "valign") {
        const std::string v = AsciiLower(Trim(raw));
        return v == "top" || v == "middle" || v == "bottom" ? v : std::string();
    }
    if (name == "dir") {
        const std::string v = AsciiLower(Trim(raw));
        return v == "ltr" || v == "rtl" ? v : std::string();
    }
    if (name == "title" || name == "id" || name == "class") {
        return CutText(CleanText(raw), kMaxAttributeChars);
    }
    if (tag == "a") {
        if (name == "href") return CleanText(raw);
        if (name == "name") return CutText(CleanText(raw), kMaxAttributeChars);
        return {};
    }
    if (tag == "img") {
        if (name == "src") return CleanText(raw);
        if (name == "width" || name == "height") return CheckPixels(raw);
        if (name == "alt") return CutText(CleanText(raw), kMaxAttributeChars);
        return {};
    }
    if (tag == "font") {
        if (name == "size") return CheckFontSize(raw);
        if (name == "color") return CheckColor(raw);
        if (name == "face") {
            const std::string v = CutText(CleanText(raw), kMaxAttributeChars);
            return Trim(v).empty() ? std::string() : v;
        }
        return {};
    }
    if (tag == "ol" || tag == "ul") {
        if (name != "type") return {};
        const std::string v(Trim(raw));
        if (v == "1" || v == "a" || v == "A" || v == "i" || v == "I") return v;
        const std::string lower = AsciiLower(v);
        return lower == "square" || lower == "disc" || lower == "circle" || lower == "none"
                   ? lower
                   : std::string();
    }
    const bool background = tag == "body" || tag == "tr" || tag == "td" || tag == "th" ||
                            tag == "table";
    if (background && name == "bgcolor") return CheckColor(raw);
    if (background && name == "background") return CleanText(raw);
    if (IsCell(tag)) {
        if (name == "width") return CheckHtmlLength(raw, true);
        if (name == "rowspan" || name == "colspan") return CheckSpan(raw);
        return {};
    }
    if (tag == "table") {
        if (name == "border" || name == "cellspacing" || name == "cellpadding") return CheckPixels(raw);
        if (name == "bordercolor") return CheckColor(raw);
        if (name == "width" || name == "height") return CheckHtmlLength(raw, true);
        return {};
    }
    if (tag == "hr" && name == "width") return CheckHtmlLength(raw, true);
    return {};
}

// Appends text, splitting it at line and paragraph separators (written as
// line breaks) and joining it to a text node before it.
void AppendText(TNodeList& out, std::string_view raw) {
    const bool join = !out.empty() && out.back().IsText();
    const std::string text = CleanText(raw, join ? TrailingMarks(out.back().Text) : 0);
    std::size_t start = 0;
    auto flush = [&](std::size_t end) {
        if (end <= start) return;
        if (!out.empty() && out.back().IsText()) {
            out.back().Text.append(text, start, end - start);
        } else {
            TNode t;
            t.Text = text.substr(start, end - start);
            out.push_back(std::move(t));
        }
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t at = pos;
        const char32_t c = NextCodePoint(text, pos);
        if (c == 0x2028 || c == 0x2029) {
            flush(at);
            TNode br;
            br.Tag = "br";
            out.push_back(std::move(br));
            start = pos;
        }
    }
    flush(text.size());
}

// Builds the cleaner's tree from libxml2's parse events (no tree of
// libxml2's own is built). Elements outside Qt's subset are left out with
// their text kept (their children go to the nearest kept element); script
// text, style text and the title are not text of the page.
class TBuilder {
  public:
    TBuilder(TParsedPage& page, xmlParserCtxtPtr context) : Page(page), Context(context) {}

    static void Start(void* self, const xmlChar* name, const xmlChar** atts) {
        static_cast<TBuilder*>(self)->Start(reinterpret_cast<const char*>(name), atts);
    }
    static void End(void* self, const xmlChar*) { static_cast<TBuilder*>(self)->End(); }
    static void Characters(void* self, const xmlChar* text, int length) {
        static_cast<TBuilder*>(self)->Text(
            std::string_view(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length)));
    }

    // Closes what the parse left open (it stopped at the depth bound).
    void Finish() {
        while (!Frames.empty()) End();
    }

  private:
    enum class EKind { Transparent, Body, Element, Skip, Style, Title };
    struct TFrame {
        EKind Kind = EKind::Transparent;
        TNode Node;        // Element
        std::string Text;  // Style, Title
    };

    // Where the children of the open elements go.
    TNodeList& Target() {
        for (auto it = Frames.rbegin(); it != Frames.rend(); ++it) {
            if (it->Kind == EKind::Element) return it->Node.Children;
        }
        return Page.Body.Children;
    }

    bool Skipping() const {
        return !Frames.empty() && (Frames.back().Kind == EKind::Skip ||
                                   Frames.back().Kind == EKind::Style ||
                                   Frames.back().Kind == EKind::Title);
    }

    void Start(std::string_view name, const xmlChar** atts) {
        if (Stopped) return;
        if (static_cast<int>(Frames.size()) + 1 > kMaxDepth) {
            // Everything from the first element past the bound on is left
            // out (before libxml2's own stop at 256 levels can drop anything).
            Stopped = true;
            Page.DepthCut = true;
            xmlStopParser(Context);
            return;
        }
        TFrame frame;
        if (Skipping()) {
            frame.Kind = EKind::Skip;
        } else if (name == "body" && !BodySeen) {
            BodySeen = true;
            frame.Kind = EKind::Body;
            CheckAttributes(Page.Body, atts);
        } else if (name == "style") {
            frame.Kind = EKind::Style;
        } else if (name == "title") {
            frame.Kind = EKind::Title;
        } else if (name == "link") {
            frame.Kind = EKind::Skip;
            Link(atts);
        } else if (name == "script" || name == "meta" || name == "base") {
            frame.Kind = EKind::Skip;
        } else if (IsKept(name)) {
            frame.Kind = EKind::Element;
            frame.Node.Tag = std::string(name);
            CheckAttributes(frame.Node, atts);
        }
        Frames.push_back(std::move(frame));
    }

    void End() {
        if (Frames.empty()) return;
        TFrame frame = std::move(Frames.back());
        Frames.pop_back();
        switch (frame.Kind) {
            case EKind::Element: Target().push_back(std::move(frame.Node)); break;
            case EKind::Style: Page.Sheets.push_back({false, std::move(frame.Text)}); break;
            case EKind::Title:
                if (Page.Title.empty()) {
                    Page.Title = CutText(CleanText(frame.Text), kMaxAttributeChars);
                }
                break;
            default: break;
        }
    }

    void Text(std::string_view text) {
        if (Stopped || Frames.empty()) return;
        const EKind kind = Frames.back().Kind;
        if (kind == EKind::Style || kind == EKind::Title) {
            Frames.back().Text.append(text);
        } else if (kind != EKind::Skip) {
            AppendText(Target(), text);
        }
    }

    // Qt reads a linked sheet whose type is text/css, whatever its rel.
    void Link(const xmlChar** atts) {
        std::string href, type;
        for (int i = 0; atts && atts[i]; i += 2) {
            const std::string_view name = reinterpret_cast<const char*>(atts[i]);
            const char* value = atts[i + 1] ? reinterpret_cast<const char*>(atts[i + 1]) : "";
            if (name == "href" && href.empty()) href = value;
            if (name == "type" && type.empty()) type = value;
        }
        if (type == "text/css" && !href.empty()) Page.Sheets.push_back({true, href});
    }

    static void CheckAttributes(TNode& node, const xmlChar** atts) {
        for (int i = 0; atts && atts[i]; i += 2) {
            std::string name = reinterpret_cast<const char*>(atts[i]);
            if (node.Tag == "img" && name == "source") name = "src";
            if (node.Attribute(name)) continue;
            const char* raw = atts[i + 1] ? reinterpret_cast<const char*>(atts[i + 1]) : "";
            std::string value = CheckAttribute(node.Tag, name, raw);
            if (value.empty()) continue;
            node.Attributes.emplace_back(std::move(name), std::move(value));
        }
    }

    TParsedPage& Page;
    xmlParserCtxtPtr Context;
    std::vector<TFrame> Frames;
    bool BodySeen = false;
    bool Stopped = false;
};

}  // namespace

TParsedPage ParsePage(std::string_view html) {
    TParsedPage page;
    page.Body.Tag = "body";
    if (html.empty()) return page;
    std::unique_ptr<htmlParserCtxt, void (*)(htmlParserCtxtPtr)> context(
        htmlCreateMemoryParserCtxt(html.data(), static_cast<int>(html.size())),
        htmlFreeParserCtxt);
    if (!context) return page;
    TBuilder builder(page, context.get());
    htmlSAXHandler sax{};
    sax.startElement = TBuilder::Start;
    sax.endElement = TBuilder::End;
    sax.characters = TBuilder::Characters;
    sax.cdataBlock = TBuilder::Characters;
    // Blanks libxml2 calls ignorable (around the head, between some
    // blocks) are left out, as its own tree leaves them out.
    sax.ignorableWhitespace = [](void*, const xmlChar*, int) {};
    *context->sax = sax;
    context->userData = &builder;
    htmlCtxtUseOptions(context.get(), HTML_PARSE_NONET | HTML_PARSE_NOERROR |
                                          HTML_PARSE_NOWARNING | HTML_PARSE_IGNORE_ENC |
                                          HTML_PARSE_NODEFDTD);
    // The bytes are UTF-8 whatever the page says (ValidUtf8 made them so).
    xmlSwitchEncoding(context.get(), XML_CHAR_ENCODING_UTF8);
    htmlParseDocument(context.get());
    builder.Finish();
    return page;
}

}  // namespace sedrano::page
