#include "shell/pagebounds.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace sedrano {
namespace {

// The elements whose place in the tree depends on their kind.
enum class Kind {
    Other,
    Table,
    Tr,
    Td,
    Th,
    Section,  // tbody, thead, tfoot
    Caption,
    P,
    Li,
    Dl,
    DdDt,
    Body,
    Head,
    Void,    // img, hr, br, meta: no children
    Hidden,  // link, script, style, title: never shown
};

bool OneOf(const std::string& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

Kind KindOf(const std::string& tag) {
    if (tag == "table") return Kind::Table;
    if (tag == "tr") return Kind::Tr;
    if (tag == "td") return Kind::Td;
    if (tag == "th") return Kind::Th;
    if (OneOf(tag, {"tbody", "thead", "tfoot"})) return Kind::Section;
    if (tag == "caption") return Kind::Caption;
    if (tag == "p") return Kind::P;
    if (tag == "li") return Kind::Li;
    if (tag == "dl") return Kind::Dl;
    if (OneOf(tag, {"dd", "dt"})) return Kind::DdDt;
    if (OneOf(tag, {"body", "qt"})) return Kind::Body;
    if (tag == "head") return Kind::Head;
    if (OneOf(tag, {"img", "hr", "br", "meta"})) return Kind::Void;
    if (OneOf(tag, {"link", "script", "style", "title"})) return Kind::Hidden;
    return Kind::Other;
}

// Elements Qt lays out as blocks (a paragraph looks past inline ones).
bool IsBlock(const std::string& tag) {
    return OneOf(tag, {"blockquote", "body", "qt", "caption", "center", "dd", "div", "dl",
                       "dt",         "h1",   "h2", "h3",      "h4",     "h5", "h6",  "hr",
                       "li",         "ol",   "p",  "pre",     "td",     "th", "ul"});
}

// Whether `kind` may stand in an element of `parent` kind.
bool Allowed(Kind kind, Kind parent) {
    switch (kind) {
        case Kind::DdDt:
            return parent == Kind::Dl;
        case Kind::Tr:
            return parent == Kind::Table || parent == Kind::Section;
        case Kind::Td:
        case Kind::Th:
            return parent == Kind::Tr;
        case Kind::Section:
        case Kind::Caption:
            return parent == Kind::Table;
        case Kind::Body:
            return parent != Kind::Head;
        default:
            return true;
    }
}

// The length of the white-space character (as Qt counts it) at `at`, 0 for
// none. The paragraph separator counts only where `paragraph` is set.
std::size_t SpaceAt(std::string_view s, std::size_t at, bool paragraph = true) {
    if (at >= s.size()) return 0;
    const auto b = static_cast<unsigned char>(s[at]);
    if (b == ' ' || (b >= 0x09 && b <= 0x0D)) return 1;
    if (b < 0xC2) return 0;
    std::uint32_t cp = 0;
    std::size_t n = 0;
    if (b < 0xE0) {
        cp = b & 0x1F;
        n = 2;
    } else if (b < 0xF0) {
        cp = b & 0x0F;
        n = 3;
    } else {
        return 0;
    }
    if (at + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[at + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    const bool space = cp == 0x85 || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) ||
                       cp == 0x2028 || (cp == 0x2029 && paragraph) || cp == 0x202F ||
                       cp == 0x205F || cp == 0x3000;
    return space ? n : 0;
}

std::size_t EatSpace(std::string_view s, std::size_t at) {
    while (std::size_t n = SpaceAt(s, at, false)) at += n;
    return at;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A character reference after "&" at `at` as Qt reads it in a word: numeric
// ones give their character (only ASCII matters for element names: anything
// else becomes '?'), named ones a character that is no letter. Moves `at`
// past the reference; an unreadable one gives "&" and leaves `at`.
char ReadEntity(std::string_view s, std::size_t& at) {
    const std::size_t start = at;
    std::size_t len = 0;
    bool ended = false;
    while (at < s.size()) {
        const std::size_t space = SpaceAt(s, at);
        ++at;
        if (space || at - start > 9) break;
        if (s[at - 1] == ';') {
            ended = true;
            break;
        }
        ++len;
    }
    if (ended && len > 1 && s[start] == '#') {
        std::string_view digits = s.substr(start + 1, len - 1);
        int base = 10;
        if (!digits.empty() && (digits[0] == 'x' || digits[0] == 'X')) {
            digits.remove_prefix(1);
            base = 16;
        }
        std::uint64_t value = 0;
        bool ok = !digits.empty();
        for (char c : digits) {
            int d = -1;
            if (c >= '0' && c <= '9') d = c - '0';
            if (base == 16 && Lower(c) >= 'a' && Lower(c) <= 'f') d = Lower(c) - 'a' + 10;
            if (d < 0 || value > 0xFFFFFFFFu) {
                ok = false;
                break;
            }
            value = value * static_cast<unsigned>(base) + static_cast<unsigned>(d);
        }
        if (ok && value <= 0xFFFFFFFFu)
            return value > 0 && value < 0x80 ? static_cast<char>(value) : '?';
    }
    if (ended && len > 0) return '?';  // a named reference, or nothing Qt resolves
    at = start;
    return '&';
}

// One word as Qt reads it (tag names, attribute names and values), from
// `at`; moves `at` past it.
std::string ReadWord(std::string_view s, std::size_t& at) {
    std::string word;
    if (at < s.size() && s[at] == '"') {
        ++at;
        while (at < s.size()) {
            const char c = s[at++];
            if (c == '"') break;
            word += c == '&' ? ReadEntity(s, at) : c;
        }
    } else if (at < s.size() && s[at] == '\'') {
        ++at;
        while (at < s.size()) {
            const char c = s[at++];
            if (c == '\'' && at >= 2 && s[at - 2] != '\\') break;
            word += c;
        }
    } else {
        while (at < s.size()) {
            const char c = s[at];
            if (c == '>' || c == '<' || c == '=' || SpaceAt(s, at) ||
                (c == '/' && at + 1 < s.size() && s[at + 1] == '>'))
                break;
            ++at;
            word += c == '&' ? ReadEntity(s, at) : c;
        }
    }
    return word;
}

// Attributes after a tag name, as Qt reads them; only their end matters.
void SkipAttributes(std::string_view s, std::size_t& at) {
    while (at < s.size()) {
        at = EatSpace(s, at);
        if (at >= s.size() || s[at] == '>' || s[at] == '/') break;
        if (ReadWord(s, at).empty()) break;
        at = EatSpace(s, at);
        if (at < s.size() && s[at] == '=') {
            ++at;
            at = EatSpace(s, at);
            ReadWord(s, at);
        }
    }
}

// An open element of the tree as Qt builds it.
struct Open {
    std::string tag;
    Kind kind;
    bool hidden;  // inside an element that is never shown
};

// The selectors of a style sheet's text (also those inside @media blocks),
// with an import counted as a whole loaded sheet.
long SheetRules(std::string_view css) {
    long rules = 0;
    bool selector = true;  // commas here part selectors, not values
    for (std::size_t i = 0; i < css.size(); ++i) {
        const char c = css[i];
        if (c == '/' && i + 1 < css.size() && css[i + 1] == '*') {
            const std::size_t end = css.find("*/", i + 2);
            if (end == std::string_view::npos) break;
            i = end + 1;
        } else if (c == '{') {
            ++rules;
            selector = false;
        } else if (c == '}') {
            selector = true;
        } else if (c == ',' && selector) {
            ++rules;
        } else if (c == '@' && css.substr(i, 7) == "@import") {
            rules += kSheetRules;
        }
    }
    return rules;
}

// An open element's own end, cut back so that the page never ends inside a
// tag or a UTF-8 character.
std::size_t SafeCut(std::string_view html, std::size_t at) {
    at = std::min(at, html.size());
    const std::size_t open = html.rfind('<', at == 0 ? 0 : at - 1);
    if (open != std::string_view::npos && at > 0) {
        const std::size_t close = html.rfind('>', at - 1);
        if (close == std::string_view::npos || close < open) at = open;
    }
    while (at > 0 && at < html.size() && (static_cast<unsigned char>(html[at]) & 0xC0) == 0x80)
        --at;
    return at;
}

class TReader {
  public:
    TReader(std::string_view html, const TPageBounds& bounds) : html_(html), bounds_(bounds) {}

    TPageCut Run() {
        const std::size_t end = std::min(html_.size(), bounds_.MaxBytes);
        std::size_t i = 0;
        while (i < end) {
            const std::size_t lt = html_.find('<', i);
            if (lt == std::string_view::npos || lt >= end) break;
            std::size_t at = EatSpace(html_, lt + 1);
            if (at < html_.size() && html_[at] == '!') {
                if (html_.substr(at + 1, 2) == "--") {
                    const std::size_t close = html_.find("-->", at + 3);
                    i = close == std::string_view::npos ? html_.size() : close + 3;
                } else {
                    i = SkipToEnd(at);
                }
                continue;
            }
            if (at < html_.size() && html_[at] == '/') {
                if (styleOpen_) CountStyle(lt);
                styleOpen_ = false;
                ++at;
                std::string tag = ReadWord(html_, at);
                std::transform(tag.begin(), tag.end(), tag.begin(), Lower);
                Close(tag);
                if (TooManyRules()) return Cut(TPageCut::Reason::Style, styleAt_);
                i = SkipToEnd(at);
                continue;
            }
            std::string tag = ReadWord(html_, at);
            std::transform(tag.begin(), tag.end(), tag.begin(), Lower);
            if (SpaceAt(html_, at)) SkipAttributes(html_, at);
            bool selfClosed = false;
            while (at < html_.size() && html_[at] != '>') {
                if (html_[at] == '/') selfClosed = true;
                ++at;
            }
            styleOpen_ = false;
            if (!OpenElement(tag, selfClosed)) return Cut(why_, lt);
            if (tag == "style" && !selfClosed) {
                styleAt_ = lt;
                styleText_ = at + 1;
                styleOpen_ = true;
            }
            if (tag == "link") rules_ += kSheetRules;
            if (TooManyRules()) return Cut(TPageCut::Reason::Style, lt);
            i = at == html_.size() ? at : at + 1;
        }
        if (html_.size() > bounds_.MaxBytes) {
            return Cut(TPageCut::Reason::Size, SafeCut(html_, bounds_.MaxBytes));
        }
        return {TPageCut::Reason::None, html_.size(), {}};
    }

  private:
    TPageCut Cut(TPageCut::Reason why, std::size_t at) const {
        TPageCut cut{why, at, {}};
        const auto hidden =
            std::find_if(stack_.begin(), stack_.end(), [](const Open& o) { return o.hidden; });
        if (hidden != stack_.end()) cut.Close = "</" + hidden->tag + ">";
        return cut;
    }

    std::size_t SkipToEnd(std::size_t at) const {
        const std::size_t gt = html_.find('>', at);
        return gt == std::string_view::npos ? html_.size() : gt + 1;
    }

    bool TooManyRules() const {
        return rules_ > bounds_.MaxStyleRules || rules_ * elements_ > bounds_.MaxRuleMatches;
    }

    // The text Qt takes as the style sheet: what stands between the style
    // tag and the first tag after it, when that is a close tag.
    void CountStyle(std::size_t lt) {
        if (styleText_ <= lt) rules_ += SheetRules(html_.substr(styleText_, lt - styleText_));
    }

    void Push(const std::string& tag, Kind kind) {
        const bool hidden =
            (!stack_.empty() && stack_.back().hidden) || kind == Kind::Hidden || kind == Kind::Head;
        stack_.push_back({tag, kind, hidden});
        if (kind == Kind::Table && !hidden) ++tables_;
        ++elements_;
    }

    void PopTo(std::size_t size) {
        while (stack_.size() > size) {
            if (stack_.back().kind == Kind::Table && !stack_.back().hidden) --tables_;
            stack_.pop_back();
        }
    }

    // Opens an element as Qt places it. False when a bound is passed.
    bool OpenElement(const std::string& tag, bool selfClosed) {
        if (tag.empty()) {
            // A tag without a name holds no text of its own: Qt places what
            // follows in the element around it.
            ++elements_;
            return elements_ <= bounds_.MaxElements || (why_ = TPageCut::Reason::Elements, false);
        }
        const Kind kind = KindOf(tag);
        auto has = [&](Kind k) {
            return std::any_of(stack_.begin(), stack_.end(),
                               [&](const Open& o) { return o.kind == k; });
        };
        // A cell without a row, a row without a table, get their own.
        if (kind == Kind::Td && !has(Kind::Tr)) {
            Push("table", Kind::Table);
            Push("tr", Kind::Tr);
        } else if (kind == Kind::Tr && !has(Kind::Table)) {
            Push("table", Kind::Table);
        }
        // The parent: the open element count `p` (0 is the page itself).
        std::size_t p = stack_.size();
        if (kind == Kind::P) {
            std::size_t q = p;
            while (q > 0 && !IsBlock(stack_[q - 1].tag)) --q;
            if (q == 0 || stack_[q - 1].kind != Kind::P) q = p;
            p = q;
        }
        if (p > 0 && (kind == Kind::P || kind == Kind::Li) && stack_[p - 1].tag == tag) --p;
        while (p > 0 && !Allowed(kind, stack_[p - 1].kind)) --p;
        PopTo(p);
        Push(tag, kind);
        if (tables_ > bounds_.MaxTableDepth ||
            static_cast<int>(stack_.size()) > bounds_.MaxNesting) {
            why_ = TPageCut::Reason::Nesting;
            return false;
        }
        if (elements_ > bounds_.MaxElements) {
            why_ = TPageCut::Reason::Elements;
            return false;
        }
        // An element without children leaves the text after it to its parent.
        if (kind == Kind::Void || selfClosed) PopTo(p);
        return true;
    }

    void Close(const std::string& tag) {
        for (std::size_t k = stack_.size(); k > 0; --k) {
            if (stack_[k - 1].tag == tag) {
                PopTo(k - 1);
                return;
            }
        }
    }

    std::string_view html_;
    const TPageBounds& bounds_;
    std::vector<Open> stack_;
    int tables_ = 0;
    long elements_ = 0;
    long rules_ = 0;
    std::size_t styleAt_ = 0;
    std::size_t styleText_ = std::string_view::npos;
    bool styleOpen_ = false;  // a style element was the last tag read
    TPageCut::Reason why_ = TPageCut::Reason::None;
};

}  // namespace

TPageCut FindPageCut(std::string_view html, const TPageBounds& bounds) {
    return TReader(html, bounds).Run();
}

}  // namespace sedrano
