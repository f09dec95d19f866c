// The argument of a module command: nothing, a text (a file name, a control
// name or link key), a stream, or a string list that the command fills in
// place, as the command table says.
#pragma once

#include <cstddef>

#include <QString>
#include <QStringList>

class QIODevice;

namespace sedrano {

class TExecArg {
  public:
    enum class Kind { None, Text, Stream, List };

    TExecArg() = default;
    TExecArg(std::nullptr_t) {}
    // A zero-terminated UTF-8 text; a null pointer is no argument.
    TExecArg(const char* text)
        : kind_(text ? Kind::Text : Kind::None), text_(QString::fromUtf8(text)) {}
    TExecArg(const QString& text) : kind_(Kind::Text), text_(text) {}
    TExecArg(QIODevice* stream) : kind_(stream ? Kind::Stream : Kind::None), stream_(stream) {}
    TExecArg(QStringList* list) : kind_(list ? Kind::List : Kind::None), list_(list) {}

    Kind kind() const { return kind_; }
    bool IsNone() const { return kind_ == Kind::None; }
    // The text; empty when the argument is none or not a text.
    QString Text() const { return kind_ == Kind::Text ? text_ : QString(); }
    QIODevice* Stream() const { return stream_; }
    QStringList* List() const { return list_; }

  private:
    Kind kind_ = Kind::None;
    QString text_;
    QIODevice* stream_ = nullptr;
    QStringList* list_ = nullptr;
};

}  // namespace sedrano
