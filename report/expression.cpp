// Template arithmetic: the expression parser, the evaluator, number output of
// expression results and the condition test of "$?" directives.
//
// Errors never surface: text that cannot be parsed gives no tree, a failed
// computation gives 1e30, and the callers turn these into rows of "*" or "#"
// or into a false condition. Each node of a tree yields a Double; powers,
// logarithms and roots work in long double inside their node and round once,
// so that powers and roots of whole numbers come out whole (INT(10^3) is 1000).
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "report/report.h"
#include "report/reporttext.h"

namespace sedrano {

namespace {

constexpr double kFailed = 1e30;
constexpr double kTiny = 1e-30;
constexpr std::size_t kMaxExprChars = 255;

// A long double rounded to a Double; what rounds beyond the largest Double
// is infinity with its sign (said here rather than left to the conversion).
double ToDouble(long double v) {
    // The largest Double plus half a unit in its last place: from here on
    // rounding gives infinity.
    constexpr long double kOverflow = 0x1.fffffffffffff8p+1023L;
    if (std::fabs(v) >= kOverflow)
        return std::copysign(std::numeric_limits<double>::infinity(),
                             static_cast<double>(std::signbit(v) ? -1 : 1));
    return static_cast<double>(v);
}

// The position of the rightmost operator of `set` at parenthesis depth 0 that
// is neither the first character nor behind a "^"; npos when there is none.
std::size_t FindOperator(std::string_view text, std::string_view set) {
    int depth = 0;
    for (std::size_t i = text.size(); i-- > 0;) {
        const char c = text[i];
        if (c == ')') {
            ++depth;
        } else if (c == '(') {
            --depth;
        } else if (depth == 0 && i > 0 && text[i - 1] != '^' &&
                   set.find(c) != std::string_view::npos) {
            return i;
        }
    }
    return std::string_view::npos;
}

bool IsFunctionName(std::string_view name) {
    static constexpr std::array<std::string_view, 8> kNames = {"",   "ABS", "EXP",  "INT",
                                                               "LN", "SQR", "SQRT", "SQRT3"};
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

// The whole text as a number: leading blanks, an optional sign, digits with
// "." as decimal point (whatever the regional setting), an optional exponent.
bool IsNumber(std::string_view text, double& value) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string_view body = text.substr(i);
    std::size_t j = 0;
    bool negative = false;
    if (j < body.size() && (body[j] == '+' || body[j] == '-')) {
        negative = body[j] == '-';
        ++j;
    }
    const std::size_t start = j;
    std::size_t digits = 0;
    while (j < body.size() && body[j] >= '0' && body[j] <= '9') ++j, ++digits;
    if (j < body.size() && body[j] == '.') {
        ++j;
        while (j < body.size() && body[j] >= '0' && body[j] <= '9') ++j, ++digits;
    }
    if (digits == 0) return false;
    if (j < body.size() && (body[j] == 'E' || body[j] == 'e')) {
        ++j;
        if (j < body.size() && (body[j] == '+' || body[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < body.size() && body[j] >= '0' && body[j] <= '9') ++j, ++expDigits;
        if (expDigits == 0) return false;
    }
    if (j != body.size()) return false;
    // from_chars wants no "+" and no leading "." quirks beyond its grammar;
    // it reads "5.", ".5" and "1E5" as they are.
    std::string_view number = body.substr(start);
    const char* const end = number.data() + number.size();
    // The Double nearest to the text: read as a Double directly, since a
    // wider type rounded once more can land on a midpoint and round wrongly.
    double v = 0;
    auto res = std::from_chars(number.data(), end, v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Beyond the Doubles: infinity or zero, as the wider conversion gives.
        long double wide = 0;
        res = std::from_chars(number.data(), end, wide, std::chars_format::general);
        v = ToDouble(wide);
    }
    if (res.ec != std::errc() || res.ptr != end) return false;
    value = negative ? -v : v;
    return true;
}

struct Evaluator {
    bool ok = true;

    // Each node yields a Double: sums, differences, products and quotients
    // are Double operations, and the work inside a power, logarithm or root
    // runs in long double and is rounded to Double once, so that 10^3 is
    // 1000 and SQRT3(27) is 3.
    double Eval(const ExprNode* n) {
        if (!n) {
            ok = false;
            return 0;
        }
        switch (n->Kind) {
            case ExprNode::Negation:
                return -Eval(n->Left.get());
            case ExprNode::Binary: {
                const double a = Eval(n->Left.get());
                const double b = Eval(n->Right.get());
                switch (n->Operator) {
                    case '+':
                        return a + b;
                    case '-':
                        return a - b;
                    case '*':
                        return a * b;
                    case '/':
                        if (std::fabs(b) <= kTiny) {
                            ok = false;
                            return 0;
                        }
                        return a / b;
                    case '^':
                        if (a <= kTiny) {
                            ok = false;
                            return 0;
                        }
                        return ToDouble(std::exp(std::log(static_cast<long double>(a)) *
                                                 static_cast<long double>(b)));
                    case '_':
                        return static_cast<double>(ToInt64(a) & ToInt64(b));
                }
                ok = false;
                return 0;
            }
            case ExprNode::Function: {
                const double x = Eval(n->Right.get());
                const long double wide = x;
                const std::string& f = n->FunctionName;
                if (f.empty()) return x;
                if (f == "ABS") return std::fabs(x);
                if (f == "EXP") return ToDouble(std::exp(wide));
                if (f == "INT") return std::trunc(x);
                if (f == "SQR") return x * x;
                if (f == "LN" || f == "SQRT") {
                    if (x <= 0) {
                        ok = false;
                        return 0;
                    }
                    return ToDouble(f == "LN" ? std::log(wide) : std::sqrt(wide));
                }
                if (f == "SQRT3") {
                    if (x <= kTiny) {
                        ok = false;
                        return 0;
                    }
                    return ToDouble(std::exp(std::log(wide) / 3));
                }
                ok = false;
                return 0;
            }
            case ExprNode::Number:
            case ExprNode::Name:
                return n->Value;
        }
        ok = false;
        return 0;
    }

    // Cut toward zero to a 64-bit integer; NaN gives 0 and values beyond the
    // range give its ends.
    static std::int64_t ToInt64(double v) {
        if (std::isnan(v)) return 0;
        v = std::trunc(v);
        if (v >= 9223372036854775807.0) return INT64_MAX;
        if (v <= -9223372036854775808.0) return INT64_MIN;
        return static_cast<std::int64_t>(v);
    }
};

}  // namespace

ExprTree TReport::Parse(std::string_view text) {
    const std::string upper = reporttext::UpperCase(reporttext::CutChars(text, kMaxExprChars));
    bool ok = true;
    ExprTree tree = BuildNode(upper, ok);
    if (!ok) return nullptr;
    return tree;
}

ExprTree TReport::BuildNode(std::string_view text, bool& ok) {
    if (!ok || text.empty()) {
        ok = false;
        return nullptr;
    }
    auto binary = [&](std::size_t pos) {
        auto node = std::make_unique<ExprNode>();
        node->Kind = ExprNode::Binary;
        node->Operator = text[pos];
        node->Left = BuildNode(text.substr(0, pos), ok);
        node->Right = BuildNode(text.substr(pos + 1), ok);
        return node;
    };
    std::size_t pos;
    if ((pos = FindOperator(text, "+-")) != std::string_view::npos) return binary(pos);
    if ((pos = FindOperator(text, "*/")) != std::string_view::npos) return binary(pos);
    if (text[0] == '+') return BuildNode(text.substr(1), ok);
    if (text[0] == '-') {
        auto node = std::make_unique<ExprNode>();
        node->Kind = ExprNode::Negation;
        node->Left = BuildNode(text.substr(1), ok);
        return node;
    }
    if ((pos = FindOperator(text, "^")) != std::string_view::npos) return binary(pos);
    if ((pos = FindOperator(text, "_")) != std::string_view::npos) return binary(pos);
    const std::size_t open = text.find('(');
    if (open != std::string_view::npos && text.back() == ')' &&
        IsFunctionName(text.substr(0, open))) {
        auto node = std::make_unique<ExprNode>();
        node->Kind = ExprNode::Function;
        node->FunctionName = std::string(text.substr(0, open));
        // The argument lies between the first "(" and the last character.
        node->Right = BuildNode(text.substr(open + 1, text.size() - open - 2), ok);
        return node;
    }
    double number = 0;
    if (IsNumber(text, number)) {
        auto node = std::make_unique<ExprNode>();
        node->Kind = ExprNode::Number;
        node->Value = number;
        return node;
    }
    double value = 0;
    if (GetValue(text, value)) {
        auto node = std::make_unique<ExprNode>();
        node->Kind = ExprNode::Name;
        node->Value = value;
        return node;
    }
    ok = false;
    return nullptr;
}

bool TReport::GetValue(std::string_view name, double& value) {
    try {
        if (TField* field = FindField(name)) {
            switch (field->DataType()) {
                case TFieldType::SmallInt:
                case TFieldType::Integer:
                case TFieldType::Float:
                    value = field->AsFloat();
                    break;
                default:
                    value = 0;
            }
            return true;
        }
    } catch (const std::exception&) {
        return false;  // a failed lookup counts as an unknown name
    }
    const int i = FindNumVar(name);
    if (i < 0) return false;
    value = numVars_[static_cast<std::size_t>(i)].Value;
    return true;
}

double TReport::Evaluate(const ExprNode* tree) const {
    if (!tree) return kFailed;
    Evaluator ev;
    const double v = ev.Eval(tree);
    if (!ev.ok) return kFailed;
    return v;
}

std::string TReport::FormatNumber(int width, int decimals, double value) const {
    width = std::min(width, kMaxWidth);
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    if (value < kFailed) return FormatFixed(value, decimals, width);
    return std::string(static_cast<std::size_t>(std::max(width, 0)), '#');
}

std::string TReport::FormatExpression(std::string_view text, std::uint8_t width,
                                      std::uint8_t decimals) {
    ExprTree tree = Parse(text);
    if (!tree) return std::string(width, '*');
    return FormatNumber(width, decimals, Evaluate(tree.get()));
}

bool TReport::EvalCondition(std::string_view text) {
    enum class Cmp { Ne, Le, Ge, Eq, Lt, Gt };
    struct Sign {
        std::string_view text;
        Cmp cmp;
    };
    static constexpr std::array<Sign, 14> kSigns = {{
        {"<>", Cmp::Ne},
        {"<=", Cmp::Le},
        {">=", Cmp::Ge},
        {"=", Cmp::Eq},
        {"<", Cmp::Lt},
        {">", Cmp::Gt},
        {"&lt;", Cmp::Lt},
        {"&gt;", Cmp::Gt},
        {".ne.", Cmp::Ne},
        {".le.", Cmp::Le},
        {".ge.", Cmp::Ge},
        {".eq.", Cmp::Eq},
        {".lt.", Cmp::Lt},
        {".gt.", Cmp::Gt},
    }};
    for (const Sign& sign : kSigns) {
        const std::size_t at = text.find(sign.text);
        if (at == std::string_view::npos) continue;
        const std::string_view left =
            reporttext::CutChars(reporttext::Trim(text.substr(0, at)), kMaxExprChars);
        const std::string_view right = reporttext::CutChars(
            reporttext::Trim(text.substr(at + sign.text.size())), kMaxExprChars);
        // Both sides are parsed before a failed one decides: the right side's
        // field lookups move the tables' rows as well.
        ExprTree a = Parse(left);
        ExprTree b = Parse(right);
        if (!a || !b) return false;
        const double x = Evaluate(a.get());
        const double y = Evaluate(b.get());
        switch (sign.cmp) {
            case Cmp::Ne:
                return x != y;
            case Cmp::Le:
                return x <= y;
            case Cmp::Ge:
                return x >= y;
            case Cmp::Eq:
                return x == y;
            case Cmp::Lt:
                return x < y;
            case Cmp::Gt:
                return x > y;
        }
    }
    return false;
}

}  // namespace sedrano
