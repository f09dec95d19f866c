// Memory tables: small in-memory data sets with a fixed list of typed fields,
// rows kept in the order they were added, and a cursor. The plant, load-case
// and parameter tables are built on them; the template engine, the import and
// the module's field lookup read and write values only through them.
//
// Field types (TFieldType):
//   String    string(n): a text of at most n characters (UTF-8 code points,
//             not bytes); a longer text is cut to n characters when assigned
//   SmallInt  a signed 16-bit whole number
//   Integer   a signed 32-bit whole number
//   Float     a double
//   Date      a calendar date without time of day, kept as the day number
//             counted from 30 December 1899 (see platform/datetime.h)
//
// Empty cells: every cell of a new row is empty (null) until something sets
// it, and Clear() empties it again. An empty cell reads as 0 as a number, as
// "" as text and as day 0 as a date; IsNull() tells it apart.
//
// Cursor rules (as the callers of the tables rely on them):
//   - Append() adds a row at the end and makes it the current row.
//   - Edit() makes sure there is a current row: on an empty table it appends
//     one (the one row of a one-row table appears the first time it is edited).
//     Post() ends the edit; cells are written at once, so it changes nothing.
//   - First() goes to row 0; Last() to the last row.
//   - MoveBy(n) moves n rows forward (n < 0: backward) from the current row and
//     stops at the first or last row; it returns the number of rows actually
//     moved (negative backward). Eof() is true on an empty table, after Last(),
//     and after a forward move that was asked to go past the last row; Bof()
//     likewise at the start. Any other move clears them.
//   - RecNo() is the current row counted from 0, -1 on an empty table.
//   - EmptyTable() deletes every row.
//
// Text conversion (AsString / SetAsString) goes through platform/numtext.h, so
// numbers use the regional decimal separator of the process-wide
// FormatSettings; floats are written in the general format (FloatToStr, 15
// significant digits), whole numbers as decimal digits, dates in the short
// date format below. SetAsString of an empty text empties a number or date
// cell. A text that the field cannot take throws EConvertError (numtext.h),
// whose what() names the text, e.g. "'abc' is not a valid floating point
// value"; the cell keeps its old value then.
//
// Misuse of a table (writing a field with no current row, FieldByName of an
// unknown name, Field(i) out of range) throws ETableError.
//
// ---------------------------------------------------------------------------
// The read interface of the template engine (and of the field lookup):
//   TMemTable::Name()                   table name ("d", "dl", "dp")
//   TMemTable::FieldCount(), Field(i)   fields in their defined order
//   TMemTable::FindField(name)          field by name, letter case ignored;
//                                       nullptr when the table has none
//   TMemTable::RecordCount(), RecNo(), First(), MoveBy(n), Eof()
//   TMemTable::Open(), Active()         the tables are always open
//   TField::FieldName(), DataType(), Size(), IsNull()
//   TField::AsString()                  the value's text (see above)
//   TField::AsFloat(), AsInteger()      the value as a number
//   TField::AsDateTime()                the value as a day number
//   DateToStr(day)                      the short date text of a date field
// A field reads the cell of its table's current row.
// ---------------------------------------------------------------------------
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/numtext.h"

namespace sedrano {

enum class TFieldType { String, SmallInt, Integer, Float, Date };

// A name for each type ("string", "smallint", "integer", "float", "date").
const char* FieldTypeName(TFieldType type);

// Misuse of a table: no current row to write, unknown field name, bad index.
class ETableError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One field of a table's layout. Size is the length in characters of a
// string field (0 for the other types). DisplayFormat and Visible are the
// display format and the hidden mark of the layout; the tables carry them for
// display purposes only, no conversion uses them.
struct TFieldDef {
    std::string Name;
    TFieldType Type = TFieldType::Float;
    int Size = 0;
    std::string DisplayFormat;
    bool Visible = true;
};

// Short date format of date texts: "d", "dd", "m", "mm", "yy", "yyyy" for day,
// month and year (two letters: with a leading zero; "yy": two digits), any
// other character is copied as the separator. Process-wide; default
// "yyyy-mm-dd". The shell sets it from the user's regional settings.
void SetShortDateFormat(std::string_view pattern);
std::string ShortDateFormat();

// The date part of a day number as text in the short date format; "" for a
// value that is no valid date (NaN, infinite, outside the years 1..9999).
std::string DateToStr(double day);
// Parses a text in the order of the short date format (day, month and year as
// numbers separated by any non-digit characters; a year below 100 lies in
// 1950..2049). Throws EConvertError("'<text>' is not a valid date").
double StrToDate(std::string_view text);

// Cuts a UTF-8 text to at most n characters (code points).
std::string CutToChars(std::string_view utf8, int n);
// The number of characters (code points) of a UTF-8 text.
int CharCount(std::string_view utf8);

class TMemTable;

class TField {
  public:
    TField(TMemTable& table, int index, TFieldDef def);
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    const std::string& FieldName() const { return def_.Name; }
    TFieldType DataType() const { return def_.Type; }
    int Size() const { return def_.Size; }
    int Index() const { return index_; }
    const std::string& DisplayFormat() const { return def_.DisplayFormat; }
    bool Visible() const { return def_.Visible; }
    TMemTable& DataSet() const { return table_; }

    // Reading the current row's cell (an empty table reads as an empty cell).
    bool IsNull() const;
    // The value as text: a string field's text; a whole number in decimal
    // digits; a float in the general format with the regional separator; a
    // date in the short date format; "" for an empty cell.
    std::string AsString() const;
    // The value as a number: a whole number or float as it is; a date as its
    // day number; a string field's text parsed as a number ("" reads as 0,
    // other non-numbers throw EConvertError).
    double AsFloat() const;
    // As AsFloat, rounded (halves to even) and clamped to 32 bits for floats
    // and dates; a string field's text must be a whole number.
    std::int32_t AsInteger() const;
    // A date's day number; any other type as AsFloat.
    double AsDateTime() const;

    // Writing the current row's cell; ETableError when there is no row.
    // Text: a string field cuts it to Size characters; a number or date field
    // parses it (empty text: the cell becomes empty) and throws EConvertError
    // on a text it cannot take, or on a whole number outside the field's range.
    void SetAsString(std::string_view text);
    // A float stores any double (NaN too); a whole-number field rounds (halves
    // to even) and throws EConvertError when the result is NaN or out of its
    // range; a date field as SetAsDateTime; a string field stores the text.
    void SetAsFloat(double value);
    // A whole-number field throws EConvertError outside its range.
    void SetAsInteger(std::int64_t value);
    // A date field keeps the date part (the day number truncated toward zero)
    // and throws EConvertError for NaN, infinities and values outside the
    // years 1..9999; other types as SetAsFloat.
    void SetAsDateTime(double day);
    // Stores a text whole even when it is longer than Size (string fields
    // only; other types as SetAsString). For a computed text whose longest
    // value exceeds the size the layout declares for it.
    void SetTextUncut(std::string_view text);
    // Empties the cell.
    void Clear();

  private:
    friend class TMemTable;
    using Cell = std::variant<std::monostate, std::string, std::int32_t, double>;
    const Cell* ReadCell() const;
    Cell& WriteCell();
    void SetWhole(std::int64_t value, std::string_view shownText);

    TMemTable& table_;
    int index_;
    TFieldDef def_;
};

class TMemTable {
  public:
    TMemTable(std::string name, const std::vector<TFieldDef>& defs);
    TMemTable(const TMemTable&) = delete;
    TMemTable& operator=(const TMemTable&) = delete;

    const std::string& Name() const { return name_; }

    // Fields, in their defined order.
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    TField& Field(int index) const;                    // ETableError when out of range
    TField* FindField(std::string_view name) const;    // letter case ignored; nullptr if absent
    TField& FieldByName(std::string_view name) const;  // ETableError when absent

    // The tables are always open; Open() is there for callers that open a data
    // set before they use it.
    void Open() {}
    bool Active() const { return true; }

    // Rows and cursor (rules at the top of this file).
    int RecordCount() const { return static_cast<int>(rows_.size()); }
    bool IsEmpty() const { return rows_.empty(); }
    int RecNo() const { return rows_.empty() ? -1 : cur_; }
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    void First();
    void Last();
    void Next() { MoveBy(1); }
    void Prior() { MoveBy(-1); }
    int MoveBy(int distance);
    void Append();
    void Edit();
    void Post() {}
    void Delete();  // deletes the current row; the next row (or the last) becomes current
    void EmptyTable();

  private:
    friend class TField;
    std::string name_;
    std::vector<std::unique_ptr<TField>> fields_;
    std::vector<std::vector<TField::Cell>> rows_;
    int cur_ = 0;
    bool eof_ = true;
    bool bof_ = true;
};

// The data sets a module exposes, in its order.
using TDataSetList = std::vector<TMemTable*>;

}  // namespace sedrano
