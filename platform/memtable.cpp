/*
 * An in-memory table of typed fields. TMemTable owns the rows, each holding one cell per field,
 * and a cursor made of cur_, bof_ and eof_. It creates one TField per definition, and each field
 * keeps a reference back to the table and its column index. A TField reads and writes the cell of
 * the cursor's row and converts between text, integers, floats and day numbers. It throws
 * EConvertError for values it cannot convert and ETableError when there is no row. Date text
 * follows one process-wide short date pattern behind a mutex, used both for formatting (DateToStr)
 * and for parsing (StrToDate).
 */
#include "platform/memtable.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <utility>

#include "platform/datetime.h"

namespace sedrano {

namespace {

// A function-local static, so it is built on first use. The same holds for the pattern below,
// which starts as "yyyy-mm-dd".
std::mutex& DateFormatMutex() {
    static std::mutex m;
    return m;
}

std::string& DateFormatPattern() {
    static std::string pattern = "yyyy-mm-dd";
    return pattern;
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Ignores case only for A–Z, and compares other bytes exactly. FindField matches field names with
// it.
bool SameTextAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

// Matches bytes of the form 10xxxxxx. Counting the other bytes counts code points in valid UTF-8.
bool IsContinuationByte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

std::string Quoted(std::string_view text) {
    std::string s = "'";
    s.append(text);
    s += '\'';
    return s;
}

// Pads on the left and never cuts: (7, 2) gives "07" and (2024, 2) gives "2024".
std::string ToDigits(int value, int minDigits) {
    std::string s = IntToStr(value);
    while (static_cast<int>(s.size()) < minDigits) s.insert(s.begin(), '0');
    return s;
}

// The parts of the short date format in their order: 'd', 'm' or 'y'.
std::string DateOrder(std::string_view pattern) {
    // Keeps the first occurrence of each letter, ignoring case, then appends the missing ones in
    // y, m, d order. So the result always has three letters: "dd.mm.yyyy" gives "dmy" and "mm/dd"
    // gives "mdy".
    std::string order;
    for (char c : pattern) {
        const char l = LowerAscii(c);
        if ((l == 'd' || l == 'm' || l == 'y') && order.find(l) == std::string::npos) order += l;
    }
    for (char l : std::string_view("ymd")) {
        if (order.find(l) == std::string::npos) order += l;
    }
    return order;
}

// Only SmallInt narrows the range. Every other type gets the 32-bit range, and callers pass only
// SmallInt or Integer.
void RangeOf(TFieldType type, std::int64_t& lo, std::int64_t& hi) {
    if (type == TFieldType::SmallInt) {
        lo = std::numeric_limits<std::int16_t>::min();
        hi = std::numeric_limits<std::int16_t>::max();
    } else {
        lo = std::numeric_limits<std::int32_t>::min();
        hi = std::numeric_limits<std::int32_t>::max();
    }
}

}  // namespace

const char* FieldTypeName(TFieldType type) {
    switch (type) {
        case TFieldType::String:
            return "string";
        case TFieldType::SmallInt:
            return "smallint";
        case TFieldType::Integer:
            return "integer";
        case TFieldType::Float:
            return "float";
        case TFieldType::Date:
            return "date";
    }
    // Reached only for a value outside the listed enumerators.
    return "unknown";
}

// ---------------------------------------------------------------- texts

void SetShortDateFormat(std::string_view pattern) {
    // Readers take a copy under the same lock, so a change in the middle of a DateToStr call does
    // not affect that call.
    std::lock_guard<std::mutex> lock(DateFormatMutex());
    DateFormatPattern() = std::string(pattern);
}

std::string ShortDateFormat() {
    std::lock_guard<std::mutex> lock(DateFormatMutex());
    return DateFormatPattern();
}

// Gives an empty string when DecodeDate rejects the day. A run of d or m letters pads to two
// digits once it has two or more letters. A run of y letters gives the last two digits when it has
// at most two letters, and four digits otherwise. For example, "dd/mm/yy" on 5 March 2024 gives
// "05/03/24", and "d.m.yyyy" gives "5.3.2024".
std::string DateToStr(double day) {
    const auto date = DecodeDate(day);
    if (!date) return std::string();
    const std::string pattern = ShortDateFormat();
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        const char l = LowerAscii(pattern[i]);
        if (l == 'd' || l == 'm' || l == 'y') {
            size_t n = 0;
            while (i + n < pattern.size() && LowerAscii(pattern[i + n]) == l) ++n;
            i += n;
            if (l == 'd')
                out += ToDigits(date->Day, n >= 2 ? 2 : 1);
            else if (l == 'm')
                out += ToDigits(date->Month, n >= 2 ? 2 : 1);
            else if (n <= 2)
                out += ToDigits(date->Year % 100, 2);
            else
                out += ToDigits(date->Year, 4);
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

// The text must hold exactly three numbers of at most four digits each, mapped to day, month and
// year by DateOrder of the current pattern. fail always throws; its double return type only lets
// `return fail()` compile.
double StrToDate(std::string_view text) {
    const std::string order = DateOrder(ShortDateFormat());
    int parts[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int count = 0;
    size_t i = 0;
    const auto fail = [&]() -> double {
        throw EConvertError(Quoted(text) + " is not a valid date");
    };
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    size_t end = text.size();
    while (end > i && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    while (i < end) {
        if (text[i] >= '0' && text[i] <= '9') {
            // A fourth number fails.
            if (count == 3) return fail();
            int v = 0;
            int n = 0;
            while (i < end && text[i] >= '0' && text[i] <= '9') {
                // A fifth digit in one number fails.
                if (n >= 4) return fail();
                v = v * 10 + (text[i] - '0');
                ++n;
                ++i;
            }
            parts[count] = v;
            digits[count] = n;
            ++count;
        } else {
            // A separator between two numbers: one character, never at the ends.
            if (count == 0 || i + 1 >= end || !(text[i + 1] >= '0' && text[i + 1] <= '9'))
                return fail();
            ++i;
        }
    }
    if (count != 3) return fail();
    int year = 0, month = 0, dayOfMonth = 0;
    for (int k = 0; k < 3; ++k) {
        if (order[k] == 'd')
            dayOfMonth = parts[k];
        else if (order[k] == 'm')
            month = parts[k];
        else {
            year = parts[k];
            // A year with one or two digits is moved into a century. With "dd.mm.yyyy", "5.3.24"
            // gives 2024 and "5.3.75" gives 1975, while "0024" stays year 24.
            if (digits[k] <= 2) year += year < 50 ? 2000 : 1900;
        }
    }
    const auto value = EncodeDate(year, month, dayOfMonth);
    // EncodeDate rejects impossible dates, such as 31.2.
    if (!value) return fail();
    return *value;
}

// Cuts at the first byte of code point n + 1, so multi-byte characters stay whole. "héllo" cut to
// 2 gives "hé".
std::string CutToChars(std::string_view utf8, int n) {
    if (n <= 0) return std::string();
    int chars = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        if (!IsContinuationByte(static_cast<unsigned char>(utf8[i]))) {
            if (chars == n) return std::string(utf8.substr(0, i));
            ++chars;
        }
    }
    return std::string(utf8);
}

int CharCount(std::string_view utf8) {
    int chars = 0;
    for (char c : utf8) {
        if (!IsContinuationByte(static_cast<unsigned char>(c))) ++chars;
    }
    return chars;
}

// ---------------------------------------------------------------- TField

TField::TField(TMemTable& table, int index, TFieldDef def)
    : table_(table), index_(index), def_(std::move(def)) {}

// Gives nullptr when there are no rows. Otherwise it relies on cur_ being a valid row, which
// First, Last, MoveBy, Append and Delete keep whenever rows exist.
const TField::Cell* TField::ReadCell() const {
    if (table_.rows_.empty()) return nullptr;
    return &table_.rows_[static_cast<size_t>(table_.cur_)][static_cast<size_t>(index_)];
}

// Every write goes through here, so all setters and Clear throw when the table has no row.
TField::Cell& TField::WriteCell() {
    if (table_.rows_.empty()) {
        throw ETableError("Table '" + table_.name_ + "': no current record to write field '" +
                          def_.Name + "'");
    }
    return table_.rows_[static_cast<size_t>(table_.cur_)][static_cast<size_t>(index_)];
}

bool TField::IsNull() const {
    const Cell* c = ReadCell();
    return c == nullptr || std::holds_alternative<std::monostate>(*c);
}

// With no row the result is empty. A double in a Date field is formatted as a date, and in any
// other field as a float.
std::string TField::AsString() const {
    const Cell* c = ReadCell();
    if (c == nullptr) return std::string();
    if (const auto* s = std::get_if<std::string>(c)) return *s;
    if (const auto* i = std::get_if<std::int32_t>(c)) return IntToStr(*i);
    if (const auto* d = std::get_if<double>(c)) {
        return def_.Type == TFieldType::Date ? DateToStr(*d) : FloatToStr(*d);
    }
    return std::string();
}

double TField::AsFloat() const {
    const Cell* c = ReadCell();
    if (c == nullptr) return 0.0;
    // An empty string reads as 0. Any other string goes through StrToFloat.
    if (const auto* s = std::get_if<std::string>(c)) return s->empty() ? 0.0 : StrToFloat(*s);
    if (const auto* i = std::get_if<std::int32_t>(c)) return *i;
    if (const auto* d = std::get_if<double>(c)) return *d;
    return 0.0;
}

std::int32_t TField::AsInteger() const {
    const Cell* c = ReadCell();
    if (c == nullptr) return 0;
    if (const auto* s = std::get_if<std::string>(c)) return s->empty() ? 0 : StrToInt(*s);
    if (const auto* i = std::get_if<std::int32_t>(c)) return *i;
    // A stored double is rounded to an int32 by RoundToInt32.
    if (const auto* d = std::get_if<double>(c)) return RoundToInt32(*d);
    return 0;
}

double TField::AsDateTime() const {
    return AsFloat();
}

// Checks the range of the field's type and puts shownText in the message. For example, 40000 in a
// SmallInt is rejected with the range -32768 to 32767.
void TField::SetWhole(std::int64_t value, std::string_view shownText) {
    std::int64_t lo = 0, hi = 0;
    RangeOf(def_.Type, lo, hi);
    if (value < lo || value > hi) {
        throw EConvertError(std::string(shownText) + " is not a valid value for field '" +
                            def_.Name + "'. The allowed range is " + IntToStr(lo) + " to " +
                            IntToStr(hi));
    }
    WriteCell() = static_cast<std::int32_t>(value);
}

void TField::SetAsString(std::string_view text) {
    switch (def_.Type) {
        case TFieldType::String:
            // String values are cut to def_.Size code points.
            WriteCell() = CutToChars(text, def_.Size);
            return;
        case TFieldType::SmallInt:
        case TFieldType::Integer: {
            // Empty text clears numeric and date fields rather than failing.
            if (text.empty()) {
                Clear();
                return;
            }
            // A 32-bit value beyond a small integer's range gets the range message.
            std::int32_t v = 0;
            if (!TryStrToInt(text, v))
                throw EConvertError(Quoted(text) + " is not a valid integer value");
            // Passed as 64 bits, so SetWhole applies the narrower SmallInt range.
            SetWhole(v, Quoted(text));
            return;
        }
        case TFieldType::Float: {
            if (text.empty()) {
                Clear();
                return;
            }
            const double v = StrToFloat(text);
            WriteCell() = v;
            return;
        }
        case TFieldType::Date: {
            if (text.empty()) {
                Clear();
                return;
            }
            const double v = StrToDate(text);
            WriteCell() = v;
            return;
        }
    }
}

void TField::SetAsFloat(double value) {
    switch (def_.Type) {
        case TFieldType::String:
            SetAsString(FloatToStr(value));
            return;
        case TFieldType::SmallInt:
        case TFieldType::Integer: {
            // Halves round to even, so 2.5 gives 2 and 3.5 gives 4. This check runs first, so NaN,
            // infinities and values past 32 bits are rejected before the cast to int64. The
            // message names the type's own range.
            const double r = RoundHalfEven(value);
            if (!std::isfinite(r) || r < -2147483648.0 || r > 2147483647.0) {
                std::int64_t lo = 0, hi = 0;
                RangeOf(def_.Type, lo, hi);
                throw EConvertError(FloatToStr(value) + " is not a valid value for field '" +
                                    def_.Name + "'. The allowed range is " + IntToStr(lo) + " to " +
                                    IntToStr(hi));
            }
            SetWhole(static_cast<std::int64_t>(r), FloatToStr(value));
            return;
        }
        case TFieldType::Float:
            WriteCell() = value;
            return;
        case TFieldType::Date:
            // Date values are checked by SetAsDateTime. Its branch for other types calls
            // SetAsFloat back, but only for types that are not Date, so the two calls never loop.
            SetAsDateTime(value);
            return;
    }
}

// Taking 64 bits lets SetWhole reject a value out of range instead of letting it wrap.
void TField::SetAsInteger(std::int64_t value) {
    switch (def_.Type) {
        case TFieldType::String:
            SetAsString(IntToStr(value));
            return;
        case TFieldType::SmallInt:
        case TFieldType::Integer:
            SetWhole(value, IntToStr(value));
            return;
        case TFieldType::Float:
            WriteCell() = static_cast<double>(value);
            return;
        case TFieldType::Date:
            SetAsDateTime(static_cast<double>(value));
            return;
    }
}

void TField::SetAsDateTime(double day) {
    if (def_.Type == TFieldType::Date) {
        if (!DecodeDate(day)) throw EConvertError(FloatToStr(day) + " is not a valid date");
        // Only whole days are stored, so 45000.75 becomes 45000.
        WriteCell() = std::trunc(day) + 0.0;  // + 0.0 turns -0.0 into 0.0
        return;
    }
    if (def_.Type == TFieldType::String) {
        SetAsString(DateToStr(day));
        return;
    }
    SetAsFloat(day);
}

// For String fields the text is stored whole, ignoring Size. Other types behave as in SetAsString.
void TField::SetTextUncut(std::string_view text) {
    if (def_.Type != TFieldType::String) {
        SetAsString(text);
        return;
    }
    WriteCell() = std::string(text);
}

void TField::Clear() {
    WriteCell() = std::monostate{};
}

// ---------------------------------------------------------------- TMemTable

TMemTable::TMemTable(std::string name, const std::vector<TFieldDef>& defs)
    : name_(std::move(name)) {
    fields_.reserve(defs.size());
    for (const auto& def : defs) {
        // Each field gets its position as index and a reference to this table. The fields live in
        // unique_ptrs, so their addresses stay fixed while fields_ grows.
        fields_.push_back(std::make_unique<TField>(*this, static_cast<int>(fields_.size()), def));
    }
}

TField& TMemTable::Field(int index) const {
    if (index < 0 || index >= FieldCount()) {
        throw ETableError("Table '" + name_ + "': field index " + IntToStr(index) +
                          " out of range");
    }
    return *fields_[static_cast<size_t>(index)];
}

// Returns the first field whose name matches ignoring ASCII case, or nullptr. FieldByName throws
// instead.
TField* TMemTable::FindField(std::string_view name) const {
    for (const auto& f : fields_) {
        if (SameTextAscii(f->FieldName(), name)) return f.get();
    }
    return nullptr;
}

TField& TMemTable::FieldByName(std::string_view name) const {
    TField* f = FindField(name);
    if (f == nullptr)
        throw ETableError("Table '" + name_ + "': field '" + std::string(name) + "' not found");
    return *f;
}

// bof_ is always set, and eof_ only when the table is empty.
void TMemTable::First() {
    cur_ = 0;
    bof_ = true;
    eof_ = rows_.empty();
}

// eof_ is always set, and bof_ only when the table is empty.
void TMemTable::Last() {
    cur_ = rows_.empty() ? 0 : RecordCount() - 1;
    bof_ = rows_.empty();
    eof_ = true;
}

// Returns how far the cursor really moved and clamps at the ends. With 5 rows and cur_ 3,
// MoveBy(4) stops at row 4, sets eof_ and returns 1. Adding in long long keeps large distances
// from overflowing, and a distance of 0 clears both flags.
int TMemTable::MoveBy(int distance) {
    if (rows_.empty()) {
        eof_ = bof_ = true;
        return 0;
    }
    const int last = RecordCount() - 1;
    const long long target = static_cast<long long>(cur_) + distance;
    const int before = cur_;
    eof_ = bof_ = false;
    if (distance > 0 && target > last) {
        cur_ = last;
        eof_ = true;
    } else if (distance < 0 && target < 0) {
        cur_ = 0;
        bof_ = true;
    } else {
        cur_ = static_cast<int>(target);
    }
    return cur_ - before;
}

void TMemTable::Append() {
    // The new row has one default-constructed cell per field, and the cursor moves onto it.
    rows_.emplace_back(fields_.size());
    cur_ = RecordCount() - 1;
    eof_ = bof_ = false;
}

void TMemTable::Edit() {
    // Appends only when there is no row. Otherwise writes go straight to the current row.
    if (rows_.empty()) Append();
}

void TMemTable::Delete() {
    if (rows_.empty()) throw ETableError("Table '" + name_ + "': no current record to delete");
    rows_.erase(rows_.begin() + cur_);
    // Deleting the last row moves the cursor to the new last row. Both flags end up set only when
    // the table is now empty.
    if (cur_ >= RecordCount()) cur_ = rows_.empty() ? 0 : RecordCount() - 1;
    eof_ = bof_ = rows_.empty();
}

void TMemTable::EmptyTable() {
    rows_.clear();
    cur_ = 0;
    eof_ = bof_ = true;
}

}  // namespace sedrano
