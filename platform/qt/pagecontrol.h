// Page controls: a stack of pages of which at most one is shown. Tabs are
// never drawn (the wizard navigates with its own buttons). Unlike a plain
// QStackedWidget a page control can show no page at all (active index -1).
#pragma once

#include <QWidget>

class QStackedLayout;

namespace sedrano {

class TPageControl;

// One page of a page control.
class TTabSheet : public QWidget {
    Q_OBJECT
  public:
    explicit TTabSheet(const QString& name, QWidget* parent = nullptr);
    // The page control that holds the page; nullptr before it is added.
    TPageControl* PageControl() const { return pageControl_; }
    // The index of the page in its page control; -1 when it is in none.
    int PageIndex() const;
    // The page's own enabled state (a disabled page also disables its
    // controls). Independent of the state of the parents.
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }

  private:
    friend class TPageControl;
    TPageControl* pageControl_ = nullptr;
};

class TPageControl : public QWidget {
    Q_OBJECT
  public:
    explicit TPageControl(const QString& name, QWidget* parent = nullptr);

    // Appends a new page named `name` and returns it.
    TTabSheet* AddPage(const QString& name);
    // Appends an existing page (it is re-parented).
    void AddPage(TTabSheet* page);

    int PageCount() const;
    TTabSheet* Page(int index) const;  // nullptr outside 0 .. PageCount()-1
    int IndexOf(const QWidget* page) const;

    // The index of the page shown; -1 when none is shown.
    int ActivePageIndex() const;
    // Shows page `index`; an index outside the pages shows none.
    void SetActivePageIndex(int index);
    TTabSheet* ActivePage() const;
    // Shows `page` when it belongs to this control; nullptr shows none.
    void SetActivePage(TTabSheet* page);

  private:
    QStackedLayout* stack_;
    QWidget* blank_;  // shown when no page is active
};

}  // namespace sedrano
