#include "shell/pagebounds.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace sedrano {
namespace {

bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string LowerName(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (!IsAlpha(c) && !(c >= '0' && c <= '9')) break;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

bool OneOf(const std::string& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

bool IsVoid(const std::string& name) {
    return OneOf(name,
                 {"br", "hr", "img", "input", "meta", "link", "col", "area", "base", "param", "wbr",
                  "frame", "embed", "source", "track", "basefont", "isindex", "keygen"});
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

class TNesting {
  public:
    int Depth() const { return static_cast<int>(stack_.size()); }
    int Tables() const { return tables_; }

    void Open(const std::string& name) {
        if (OneOf(name, {"td", "th"})) {
            CloseAbove({"tr", "table"});
        } else if (name == "tr") {
            CloseAbove({"table", "tbody", "thead", "tfoot"});
        } else if (OneOf(name, {"tbody", "thead", "tfoot"})) {
            CloseAbove({"table"});
        } else if (name == "li") {
            CloseAbove({"ul", "ol", "table"}, "li");
        } else if (OneOf(name, {"dt", "dd"})) {
            CloseAbove({"dl", "table"}, "dt", "dd");
        } else if (name == "p") {
            CloseAbove({"table", "td", "th", "div", "li", "blockquote", "ul", "ol"}, "p");
        } else if (name == "option") {
            CloseAbove({"select", "table"}, "option");
        }
        stack_.push_back(name);
        if (name == "table") ++tables_;
    }

    void Close(const std::string& name) {
        const auto it = std::find(stack_.rbegin(), stack_.rend(), name);
        if (it == stack_.rend()) return;
        const std::size_t keep = static_cast<std::size_t>(stack_.rend() - it) - 1;
        while (stack_.size() > keep) Pop();
    }

  private:
    // Closes the elements opened after the nearest of `stops`; with `same`
    // given, only when such an element lies above that stop, and then up to
    // and including it.
    void CloseAbove(std::initializer_list<const char*> stops, const char* same = nullptr,
                    const char* same2 = nullptr) {
        std::size_t stop = 0;
        for (std::size_t i = stack_.size(); i > 0; --i) {
            if (OneOf(stack_[i - 1], stops)) {
                stop = i;
                break;
            }
        }
        if (!same) {
            while (stack_.size() > stop) Pop();
            return;
        }
        for (std::size_t i = stack_.size(); i > stop; --i) {
            if (stack_[i - 1] == same || (same2 && stack_[i - 1] == same2)) {
                while (stack_.size() >= i) Pop();
                return;
            }
        }
    }

    void Pop() {
        if (stack_.back() == "table") --tables_;
        stack_.pop_back();
    }

    std::vector<std::string> stack_;
    int tables_ = 0;
};

}  // namespace

TPageCut FindPageCut(std::string_view html, const TPageBounds& bounds) {
    TPageCut cut;
    const std::size_t end = std::min(html.size(), bounds.MaxBytes);
    TNesting nesting;
    std::size_t i = 0;
    while (i < end) {
        const std::size_t lt = html.find('<', i);
        if (lt == std::string_view::npos || lt >= end) break;
        if (html.substr(lt, 4) == "<!--") {
            const std::size_t close = html.find("-->", lt + 4);
            i = close == std::string_view::npos ? html.size() : close + 3;
            continue;
        }
        const bool closing = lt + 1 < html.size() && html[lt + 1] == '/';
        const std::size_t nameAt = lt + (closing ? 2 : 1);
        if (nameAt >= html.size() || !IsAlpha(html[nameAt])) {
            i = lt + 1;
            continue;
        }
        const std::string name = LowerName(html.substr(nameAt, 32));
        // The tag's end, past quoted attribute values.
        std::size_t gt = nameAt;
        char quote = 0;
        for (; gt < html.size(); ++gt) {
            const char c = html[gt];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                break;
            }
        }
        const bool selfClosing = gt < html.size() && gt > lt && html[gt - 1] == '/';
        if (closing) {
            nesting.Close(name);
        } else if (!IsVoid(name) && !selfClosing) {
            nesting.Open(name);
            if (nesting.Tables() > bounds.MaxTableDepth || nesting.Depth() > bounds.MaxNesting) {
                cut.Why = TPageCut::Reason::Nesting;
                cut.At = lt;
                return cut;
            }
            if (name == "script" || name == "style") {
                // Their text is no markup.
                const std::string endTag = "</" + name;
                std::size_t at = gt;
                for (;;) {
                    at = html.find("</", at);
                    if (at == std::string_view::npos) break;
                    if (LowerName(html.substr(at + 2, 8)) == name) break;
                    at += 2;
                }
                i = at == std::string_view::npos ? html.size() : at;
                continue;
            }
        }
        i = gt == html.size() ? gt : gt + 1;
    }
    if (html.size() > bounds.MaxBytes) {
        cut.Why = TPageCut::Reason::Size;
        cut.At = SafeCut(html, bounds.MaxBytes);
        return cut;
    }
    cut.At = html.size();
    return cut;
}

}  // namespace sedrano
