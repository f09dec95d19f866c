// Editable combo boxes that cost nothing until they are used.
//
// MakeEditable gives a combo box what setEditable(true) gives it (a line edit
// with the box's palette, completing from the box's items in any case, inline)
// but leaves its drop-down list to be made when it is first needed and its
// completer to the first key or input-method text that reaches the box,
// before its line edit takes it. The list of an editable box looks the same
// whenever it is made, and the completer works on typed text only, so the
// box behaves as a plain editable box does.
#pragma once

class QComboBox;
class QCompleter;

namespace sedrano {

// `placeholder` stands in for the completer while the box takes its line
// edit; one placeholder may serve any number of boxes, and it may go once the
// boxes are made.
void MakeEditable(QComboBox* box, QCompleter* placeholder);

}  // namespace sedrano
