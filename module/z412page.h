// What the page code of the wizard uses: the rows, the named page indexes,
// the page definitions of the page table, and the helpers of the live
// results (texts, hints, limits). Every page file includes this header.
//
// Format rule of the rows: designated initializers in the order of the Row
// members, as many to a line as fit in 100 columns, a row's further lines
// indented one column more than its first (clang-format is off around the
// row arrays); a blank line between the groups of a page.
#pragma once

#include <cstddef>

#include "module/editfloat.h"
#include "module/varframe.h"
#include "module/z412dlg.h"
#include "module/z412results.h"
#include "module/z412rows.h"
#include "platform/qt/controls.h"
#include "platform/qt/htmllabel.h"
#include "platform/qt/pagecontrol.h"
#include "platform/qt/qstrings.h"
#include "resources/strid.h"

namespace sedrano::z412 {

// The wizard's pages, in page order.
enum PageIndex : int {
    kPageGeneral,
    kPageObjectives,
    kPageProcess,
    kPageRelevantLoads,
    kPageDesignLoad,
    kPageLowestTemperature,
    kPageHighestTemperature,
    kPageSpecialLoad,
    kPageReturnSludge,
    kPageSettlingTank,
    kPageScraper,
    kPageNitrogen,
    kPagePhosphorus,
    kPageSludgeAge,
    kPageOperationLowest,
    kPageOperationHighest,
    kPageOperationSpecial,
    kPageOxygen,
    kPageAlkalinity,
};

// The page definitions, one per page (the page table lists them in order).
extern const PageDef kDefGeneral, kDefObjectives, kDefProcess, kDefRelevantLoads;
extern const PageDef kDefDesignLoad, kDefLowestTemperature, kDefHighestTemperature, kDefSpecialLoad;
extern const PageDef kDefReturnSludge, kDefSettlingTank, kDefScraper;
extern const PageDef kDefNitrogen, kDefPhosphorus, kDefSludgeAge;
extern const PageDef kDefOperationLowest, kDefOperationHighest, kDefOperationSpecial, kDefOxygen,
    kDefAlkalinity;

// The change handlers of the process and tank lists, which the form also runs
// once when it fills the lists.
void cbxDVChange(TZ412Dlg& dlg, QObject* sender);
void cbxNTChange(TZ412Dlg& dlg, QObject* sender);

}  // namespace sedrano::z412
