// The reference the keep-with-next tests hold the program's page breaks to.
#pragma once

class QTextDocument;

namespace sedrano {

// The breaks KeepHeadingsWithNext (print/pagerenderer.h) sets, found one at a
// time with the document laid out again after each. The same answer as
// KeepHeadingsWithNext, which finds them section by section.
int KeepHeadingsOneByOne(QTextDocument& doc);

}  // namespace sedrano
