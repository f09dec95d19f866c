/*
 * Pages sit in a stacked layout after a blank widget in slot 0, so page i occupies slot i + 1 and
 * every index method shifts by one. Showing the blank means no page is active (index -1). A page
 * learns its control when added, and PageIndex asks that control back.
 */
#include "platform/qt/pagecontrol.h"

#include <QStackedLayout>

namespace sedrano {

TTabSheet::TTabSheet(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
}

int TTabSheet::PageIndex() const {
    return pageControl_ ? pageControl_->IndexOf(this) : -1;
}

TPageControl::TPageControl(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    stack_ = new QStackedLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);
    blank_ = new QWidget(this);
    blank_->setObjectName(QStringLiteral("%1_NoPage").arg(name));
    // Added first, so it holds slot 0, which the one-slot offset relies on.
    stack_->addWidget(blank_);
    stack_->setCurrentIndex(0);
}

TTabSheet* TPageControl::AddPage(const QString& name) {
    auto* page = new TTabSheet(name, this);
    AddPage(page);
    return page;
}

void TPageControl::AddPage(TTabSheet* page) {
    page->pageControl_ = this;
    stack_->addWidget(page);
}

int TPageControl::PageCount() const {
    return stack_->count() - 1;
}

TTabSheet* TPageControl::Page(int index) const {
    if (index < 0 || index >= PageCount()) return nullptr;
    return static_cast<TTabSheet*>(stack_->widget(index + 1));
}

int TPageControl::IndexOf(const QWidget* page) const {
    if (!page || page == blank_) return -1;
    const int i = stack_->indexOf(const_cast<QWidget*>(page));
    // Slot 0 (the blank) and -1 (not in the stack) both give -1; slot 3 gives page 2.
    return i > 0 ? i - 1 : -1;
}

int TPageControl::ActivePageIndex() const {
    return stack_->currentIndex() - 1;
}

void TPageControl::SetActivePageIndex(int index) {
    // Any index outside 0 .. PageCount()-1, such as -1, selects the blank slot 0.
    stack_->setCurrentIndex(index >= 0 && index < PageCount() ? index + 1 : 0);
}

TTabSheet* TPageControl::ActivePage() const {
    return Page(ActivePageIndex());
}

void TPageControl::SetActivePage(TTabSheet* page) {
    SetActivePageIndex(IndexOf(page));
}

}  // namespace sedrano
