// A calculation module made for the shell's tests: it honours the module
// interface like the worksheet module, keeps a plain record of 6,784 bytes
// that "SaveData" and "ReadData" really write and read (saving through the
// file layer, so its failure seam applies), and logs every
// operation the shell calls, with its arguments, in the order called.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QFile>
#include <QString>
#include <QStringList>

#include "module/maindlg.h"
#include "platform/fileio.h"
#include "platform/memtable.h"

namespace sedrano::test {

class TLoggingModule : public TMainDlg {
  public:
    static constexpr int kRecordSize = 6784;

    // `log` (shared with the test's site) receives one line per call.
    TLoggingModule(QWidget* owner, QStringList* log, const QString& name = QStringLiteral("rec"))
        : TMainDlg(owner), log_(log), name_(name) {
        d_ = std::make_unique<TMemTable>(
            "d", std::vector<TFieldDef>{{"Projekt", TFieldType::String, 40, "", true}});
        dl_ = std::make_unique<TMemTable>(
            "dl", std::vector<TFieldDef>{{"QD", TFieldType::Float, 0, "", true}});
        dp_ = std::make_unique<TMemTable>(
            "dp", std::vector<TFieldDef>{{"P1", TFieldType::Float, 0, "", true}});
        DataSetList = {d_.get(), dl_.get(), dp_.get()};
        Record.assign(kRecordSize, '\0');
        Record[0] = 1;
    }

    void SetHomePath(const QString& v) override {
        Log("SetHomePath " + v);
        TMainDlg::SetHomePath(v);
    }
    void SetDataPath(const QString& v) override {
        Log("SetDataPath " + v);
        TMainDlg::SetDataPath(v);
    }
    void SetTemplPath(const QString& v) override {
        Log("SetTemplPath " + v);
        TMainDlg::SetTemplPath(v);
    }

    bool Exec(const QString& cmd, const TExecArg& arg, std::int32_t mode,
              std::int32_t page) override {
        QString line = cmd;
        if (arg.kind() == TExecArg::Kind::Text) line += " [" + arg.Text() + "]";
        if (arg.kind() == TExecArg::Kind::List) line += " <list>";
        if (mode || page) line += QStringLiteral(" %1/%2").arg(mode).arg(page);
        Log(line);
        const QString up = cmd.toUpper();
        if (up == "INITDATA") {
            Record.assign(kRecordSize, '\0');
            Record[0] = 1;
            return InitResult;
        }
        if (up == "READDATA") {
            if (!ReadResult) return false;
            QFile f(arg.Text());
            if (!f.open(QIODevice::ReadOnly)) return false;
            const QByteArray bytes = f.read(kRecordSize);
            if (bytes.size() < kRecordSize) return false;
            Record.assign(bytes.constData(), bytes.size());
            return true;
        }
        if (up == "SAVEDATA") {
            // A failed save keeps the modified flag and answers false.
            if (SaveHook && !SaveHook(arg.Text())) return false;
            if (!WriteFileReplacing(arg.Text().toStdString(), Record)) return false;
            DataModified = false;
            return true;
        }
        if (up == "EDIT") {
            if (EditHook) return EditHook(*this, mode, page);
            return EditResult;
        }
        if (up == "SETTODATA") {
            // Take the plant table's text back into the record, after the marker.
            d_->First();
            const std::string text = d_->IsEmpty() ? std::string() : d_->Field(0).AsString();
            Record.replace(8, text.size(), text);
            return true;
        }
        return true;
    }

    // The reason of the last failure when a test sets one; otherwise the
    // base form's answer, as a module that keeps no reason gives it.
    QString GetInfo(const QString& key) override {
        if (!FailureReason.isEmpty() && key == QLatin1String(kLastFailureInfo))
            return FailureReason;
        return TMainDlg::GetInfo(key);
    }

    // The record's text at offset 8 (what a test marks a calculation with).
    std::string Mark() const { return std::string(Record.data() + 8); }
    void SetMark(const std::string& text) {
        std::fill(Record.begin() + 8, Record.begin() + 108, '\0');
        Record.replace(8, text.size(), text);
    }

    std::string Record;
    bool InitResult = true;
    bool ReadResult = true;
    bool EditResult = true;
    QString FailureReason;  // what GetInfo(kLastFailureInfo) answers, when set
    std::function<bool(const QString& file)> SaveHook;
    std::function<bool(TLoggingModule&, int mode, int page)> EditHook;

  private:
    void Log(const QString& line) {
        if (log_) log_->append(name_ + ": " + line);
    }
    QStringList* log_;
    QString name_;
    std::unique_ptr<TMemTable> d_, dl_, dp_;
};

}  // namespace sedrano::test
