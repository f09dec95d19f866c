/*
 * Rewrites an HTML page in one left-to-right pass so that each start tag keeps at most a given
 * number of attributes, and copies everything else. BoundAttributes builds a TGuard over the
 * input. Run walks the bytes, copies text, drops comments, declarations and processing
 * instructions, and hands each start tag to StartTag. StartTag writes the tag name and its first
 * attributes, with every value double-quoted and escaped. After an open script or style tag,
 * RawText copies the element's text up to an end tag. All three share the cursor Pos and the
 * output buffer Out.
 */
#include "platform/html/pageguard.h"

namespace sedrano::page {

namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Run's test for a tag start needs a letter, '_' or ':', but an attribute name may also start with
// '.'.
bool IsNameStart(char c) {
    return IsLetter(c) || c == '_' || c == ':' || c == '.';
}

bool IsNameChar(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9') || c == ':' || c == '-' || c == '_' || c == '.';
}

// Case folding covers ASCII only, so "SCRIPT" and "Script" both match "script". Bytes outside A–Z,
// UTF-8 bytes included, must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The value is always written between double quotes, with '"', '<' and '>' turned into references.
// A single-quoted value a"b therefore comes out as "a&quot;b" and stays one value.
void AppendValue(std::string& out, std::string_view value) {
    out.push_back('"');
    for (char c : value) {
        switch (c) {
            case '"': out += "&quot;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out.push_back(c);
        }
    }
    out.push_back('"');
}

class TGuard {
  public:
    // Reserves a sixteenth more than the input for the quotes and references the rewrite adds; a
    // 1600-byte page reserves 1700.
    TGuard(std::string_view in, int maxAttributes) : In(in), MaxAttributes(maxAttributes) {
        Out.reserve(in.size() + in.size() / 16);
    }

    // Run moves Out away when it returns, so each TGuard serves one call.
    std::string Run() {
        while (Pos < In.size()) {
            const char c = In[Pos];
            if (c != '<') {
                Out.push_back(c);
                ++Pos;
                continue;
            }
            // At the last byte, next is '\0', which no branch below takes as a tag start, so a
            // final '<' is copied as text.
            const char next = Pos + 1 < In.size() ? In[Pos + 1] : '\0';
            if (IsLetter(next) || next == '_' || next == ':') {
                StartTag();
            } else if (next == '!' && In.substr(Pos, 4) == "<!--") {
                // An unterminated comment drops everything after its "<!--".
                const std::size_t end = In.find("-->", Pos + 4);
                Pos = end == std::string_view::npos ? In.size() : end + 3;
            } else if (next == '!' || next == '?') {
                // Doctypes and other "<!" or "<?" forms are dropped up to the first '>', whether
                // or not that '>' sits inside quotes.
                const std::size_t end = In.find('>', Pos + 2);
                Pos = end == std::string_view::npos ? In.size() : end + 1;
            } else {
                // An end tag or a lone "<": the rest is read as text again.
                Out.push_back(c);
                ++Pos;
            }
        }
        return std::move(Out);
    }

  private:
    // Entered with Pos on '<'. Reads attributes until '>', "/>" or the end of input, and always
    // closes the tag it writes, so a truncated "<a href" becomes "<a href>".
    void StartTag() {
        const std::size_t nameStart = Pos + 1;
        Pos = nameStart;
        while (Pos < In.size() && IsNameChar(In[Pos])) ++Pos;
        const std::string_view name = In.substr(nameStart, Pos - nameStart);
        Out.push_back('<');
        Out.append(name);
        int attributes = 0;
        bool selfClosed = false;
        while (Pos < In.size()) {
            while (Pos < In.size() && IsBlank(In[Pos])) ++Pos;
            if (Pos >= In.size()) break;
            if (In[Pos] == '>') {
                ++Pos;
                break;
            }
            if (In[Pos] == '/' && Pos + 1 < In.size() && In[Pos + 1] == '>') {
                Pos += 2;
                selfClosed = true;
                break;
            }
            if (!IsNameStart(In[Pos])) {
                // Not an attribute name: the parser skips it up to a blank
                // or the end of the tag.
                while (Pos < In.size() && !IsBlank(In[Pos]) && In[Pos] != '>' &&
                       !(In[Pos] == '/' && Pos + 1 < In.size() && In[Pos + 1] == '>')) {
                    ++Pos;
                }
                continue;
            }
            const std::size_t attrStart = Pos;
            while (Pos < In.size() && IsNameChar(In[Pos])) ++Pos;
            const std::string_view attr = In.substr(attrStart, Pos - attrStart);
            // after only looks past blanks for '='. If none follows, Pos stays at the end of the
            // name and the next token is read as a new attribute, so "a b=1" gives a alone and
            // then b="1".
            std::size_t after = Pos;
            while (after < In.size() && IsBlank(In[after])) ++after;
            std::string_view value;
            bool hasValue = false;
            if (after < In.size() && In[after] == '=') {
                Pos = after + 1;
                while (Pos < In.size() && IsBlank(In[Pos])) ++Pos;
                hasValue = true;
                if (Pos < In.size() && (In[Pos] == '"' || In[Pos] == '\'')) {
                    const char quote = In[Pos];
                    // An unclosed quote makes the value run to the end of input, so nothing after
                    // it is read as markup.
                    const std::size_t end = In.find(quote, Pos + 1);
                    const std::size_t stop = end == std::string_view::npos ? In.size() : end;
                    value = In.substr(Pos + 1, stop - Pos - 1);
                    Pos = end == std::string_view::npos ? In.size() : end + 1;
                } else {
                    const std::size_t start = Pos;
                    while (Pos < In.size() && !IsBlank(In[Pos]) && In[Pos] != '>') ++Pos;
                    value = In.substr(start, Pos - start);
                }
            }
            // Every attribute is counted, but only the first MaxAttributes are written. Later ones
            // are still read past, value included, so none of their text reaches the output. With
            // 32, the 33rd and later are dropped; with 0 or less, all are dropped.
            if (attributes++ >= MaxAttributes) continue;
            Out.push_back(' ');
            Out.append(attr);
            if (hasValue) {
                Out.push_back('=');
                AppendValue(Out, value);
            }
        }
        Out += selfClosed ? "/>" : ">";
        // Only a tag not written as "/>" opens raw text. The name is compared without case, so
        // "<STYLE>" counts.
        if (!selfClosed && (EqualsNoCase(name, "script") || EqualsNoCase(name, "style"))) {
            RawText();
        }
    }

    // The text of a script or style element, up to "</" and a letter; any
    // other "<" is written as a reference.
    void RawText() {
        while (Pos < In.size()) {
            const char c = In[Pos];
            if (c == '<') {
                // Returns with Pos on the '<' of the end tag, and Run then copies that tag as
                // text, since '/' is no tag start. Two bytes must follow the '<', so a '<' among
                // the last two bytes becomes "&lt;".
                if (Pos + 2 < In.size() && In[Pos + 1] == '/' && IsLetter(In[Pos + 2])) return;
                Out += "&lt;";
            } else {
                Out.push_back(c);
            }
            ++Pos;
        }
    }

    std::string_view In;
    int MaxAttributes;
    std::size_t Pos = 0;
    std::string Out;
};

}  // namespace

std::string BoundAttributes(std::string_view html, int maxAttributes) {
    return TGuard(html, maxAttributes).Run();
}

}  // namespace sedrano::page
