// Labelled input frames of the wizard pages: a designation line, the prompt,
// the numeric edit and the unit; TVarFrame3 also has a hint line that shows
// the rule values of the input.
//
// The frames hold no data of their own: every property reads or writes one of
// their parts. The edit starts with the text "123" and the value 123 until a
// page loads it. Layout in pixels as designed (180 x 36 and 180 x 55), bold
// 8-point text.
#pragma once

#include <cstdint>

#include <QFrame>

namespace sedrano {

class TEditFloat;
class THTMLabel;
class TLabel;

// The parts and properties the two frames share.
class TVarFrameBase : public QFrame {
    Q_OBJECT
  public:
    THTMLabel* FBezeichnung = nullptr;
    TEditFloat* Edit = nullptr;
    TLabel* FPrompt = nullptr;
    THTMLabel* FEinheit = nullptr;

    // The HTML texts: reading gives every line followed by a line break.
    QString Bezeichnung() const;
    void SetBezeichnung(const QString& html);
    QString Einheit() const;
    void SetEinheit(const QString& html);
    QString Prompt() const;
    void SetPrompt(const QString& caption);
    // The edit's value; writing shows it and recolours (no OnValidate).
    double Value() const;
    void SetValue(double v);

  protected:
    TVarFrameBase(const QString& name, QWidget* parent, int height, int editTop, int unitTop);
    void resizeEvent(QResizeEvent* event) override;
    virtual void LayoutTopLines();
};

class TVarFrame2 : public TVarFrameBase {
    Q_OBJECT
  public:
    explicit TVarFrame2(const QString& name, QWidget* parent = nullptr);
    explicit TVarFrame2(QWidget* parent = nullptr) : TVarFrame2(QString(), parent) {}
};

class TVarFrame3 : public TVarFrameBase {
    Q_OBJECT
  public:
    THTMLabel* FHinweis = nullptr;

    explicit TVarFrame3(const QString& name, QWidget* parent = nullptr);
    explicit TVarFrame3(QWidget* parent = nullptr) : TVarFrame3(QString(), parent) {}

    QString Hinweis() const;
    void SetHinweis(const QString& html);

    // Sets the edit's limits (rounded to `decimals`, see TEditFloat) and
    // replaces the hint line by `hint`.
    void SetLimits(const QString& hint, std::int8_t decimals, double min, double lo, double hi,
                   double max);

  protected:
    void LayoutTopLines() override;
};

}  // namespace sedrano
