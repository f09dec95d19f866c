/*
 * Makes a combo box editable with a line edit of its own, and leaves building the completer to a
 * one-shot event filter that removes itself on the first key or input-method event.
 */
#include "platform/qt/editablecombo.h"

#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>

namespace sedrano {
namespace {

// Gives an editable combo box the completer setEditable(true) would have
// given it when the first key or input-method text reaches the box, then
// goes.
class TFirstKeyCompleter final : public QObject {
  public:
    explicit TFirstKeyCompleter(QComboBox* box) : QObject(box), box_(box) {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ &&
            (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod)) {
            box_->removeEventFilter(this);
            if (box_->lineEdit() && !box_->completer()) {
                auto* completer = new QCompleter(box_->model(), box_->lineEdit());
                completer->setCaseSensitivity(Qt::CaseInsensitive);
                completer->setCompletionMode(QCompleter::InlineCompletion);
                completer->setCompletionColumn(box_->modelColumn());
                box_->setCompleter(completer);
            }
            deleteLater();
        }
        // Returns false so the first key still reaches the box, now with the completer in place.
        return false;
    }

  private:
    QComboBox* box_;
};

}  // namespace

void MakeEditable(QComboBox* box, QCompleter* placeholder) {
    auto* edit = new QLineEdit(box);
    edit->setPalette(box->palette());
    // With a completer already on the edit, setLineEdit does not build its own; clearing it right
    // after leaves the edit with none until the first key arrives.
    edit->setCompleter(placeholder);
    box->setLineEdit(edit);
    edit->setCompleter(nullptr);
    new TFirstKeyCompleter(box);
}

}  // namespace sedrano
