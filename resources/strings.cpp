/*
 * Maps the program's numeric text ids to the fixed English texts its windows, wizard pages,
 * reports and messages show. A constant table holds id and text pairs grouped by screen rather
 * than by number, so the first lookup builds a pointer index sorted by id, and every later lookup
 * binary-searches that index. The std::string for an entry is built only when that entry is first
 * asked for, then cached and handed out by reference for the rest of the run. LoadStr and HasStr
 * both go through the same Find, while StrIds reads the ids straight from the table without
 * building the index. No call order is needed, since each cache fills itself on first use.
 */
#include "resources/strings.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace sedrano {
namespace {

// One row of the text table, kept as a literal type so the whole table can be constexpr and needs
// no construction at start-up.
struct StrEntry {
    // The number callers pass to LoadStr and HasStr; lookups compare only this field, never the
    // text.
    int Id;
    // Points at a string literal, so the pointer stays valid for the whole run and the row owns
    // nothing. Markers such as "&", HTML tags and placeholders in both the %s/%d style and the %1
    // style are stored as they are; nothing in this file fills placeholders in or strips tags.
    const char* Text;
};

// Grouped by the part of the program that shows them; the lookup sorts a copy
// by number once. Each number appears once (a test checks it).
constexpr StrEntry kStrings[] = {
    // Hint prefixes of the numeric inputs.
    {64688, "Minimum:"},
    {64689, "Rule value:"},
    {64690, "Required:"},
    {64691, "Chosen:"},
    {64692, "Available:"},
    // Navigation of the input wizard.
    {64693, "&Cancel"},
    {64694, "&OK"},
    {64695, "&Finish"},
    {64696, "&Previous"},
    {64697, "&Next"},
    {64698, "Cancel edit"},
    {64699, "Finish edit"},
    {64700, "Go to previous page"},
    {64701, "Go to next page"},
    // Scraper types.
    {64707, "Suction scraper"},
    {64708, "Blade scraper"},
    {64709, "Flight scraper"},
    // Load cases (column heads of the result grids).
    {64710, "Load case"},
    {64711, "Dimens."},
    {64712, "Lowest temperature"},
    {64713, "Highest temperature"},
    {64714, "Special load"},
    {64719, "Maximum:"},
    {64720, "Alkalinity in the effluent"},
    {64721, "pH in the biol. reactor"},
    // Denitrification processes.
    {64722, "Pre-anoxic zone denitrification"},
    {64723, "Cascaded denitrification"},
    {64724, "Simultaneous denitrification"},
    {64725, "Alternating denitrification"},
    {64726, "Intermittend denitrification"},
    // Precipitants.
    {64727, "Iron (trivalent)"},
    {64728, "Iron (bivalent)"},
    {64729, "Aluminium"},
    // Settling tank types.
    {64733, "Circular tank"},
    {64734, "Hopper tank"},
    {64735, "Rectangular tank"},
    // Oxygen demand grid.
    {64737, "Org.C-removal (OUd,C)"},
    {64738, "Nitrification (OUd,N)"},
    {64739, "Denitrification (OUd,D)"},
    {64740, "Total (OUd)"},
    {64741, "Peak demand (OUh)"},
    {64742, "Req. oxygen-transfer (alpha*OCh)"},
    {64744, "Org.C-removal (OUd,C,CSB)"},
    {64745, "Deviation from OUd,C,BSB"},
    // Alkalinity grid.
    {64746, "Alkalinity in the influent"},
    {64747, "Profit by ammonification"},
    {64748, "Loss by forming of org. N"},
    {64749, "Loss by nitrification"},
    {64750, "Profit by denitrification"},
    {64751, "Loss by P-precipitation"},
    // Process page.
    {64880, "Type of tank"},
    {64881, "Type of scraper"},
    {64882, "&Primary settling"},
    {64883, "Aerobic &selector"},
    {64884, "Anaerobic &mixing tank"},
    {64885, "Anaerobic post-stabilization"},
    // Relevant loads page.
    {64886,
     "With respect to the chosen treatment objectives the calculation must include\n"
     "the following relevant loads:"},
    {64887, "Take into account special loading case"},
    // General page.
    {64897, "Project designation"},
    {64898, "Calculated by"},
    {64899, "Calculation date"},
    {64900, "Concentrations"},
    {64901, "Loads"},
    {64902, "Calculation based on &BOD"},
    {64903, "Calculation based on &COD"},
    // Size class and treatment objectives page.
    {64904,
     "BOD<SUB>5</SUB> load, which is undercut on 85%<br>of the dry weather days (raw wastewater):"},
    {64905, "Carbon removal +"},
    {64906, "&Nitrification"},
    {64907, "&Denitrification"},
    {64908, "Aerobic &sludge stabilization"},
    {64909, "Simultan. &P-precipitation (additional)"},
    {64910, "Denitrification process"},
    {64911, "Number of stages"},
    // Page titles 16 to 19.
    {64928, "Operation with highest temperature"},
    {64929, "Operation in case of special load"},
    {64930, "Oxygen demand"},
    {64931, "Alkalinity"},
    // Group titles.
    {64932, "Documentation"},
    {64933, "Options for input and calculation"},
    {64934, "Classification into size class"},
    {64935, "Treatment objectives"},
    {64936, "Activated sludge tank"},
    {64937, "Secondary settling"},
    {64938, "Additional process elements"},
    {64939, "Overview and selection"},
    {64944, "What's this ?"},
    // Page titles 1 to 15.
    {64945, "General"},
    {64946, "Size class and treatment objectives"},
    {64947,
     "Specifi"
     "cation of process"},
    {64948, "Relevant loads"},
    {64949, "Dimensioning load"},
    {64950, "Load with lowest temperature"},
    {64951, "Load with highest temperature"},
    {64952, "Special loading case"},
    {64953, "Return sludge and suspended solids"},
    {64954, "Secondary settling - Dimension of tank"},
    {64955, "Secondary settling - Scraper"},
    {64956, "Nitrogen balance"},
    {64957, "Phosphorus removal"},
    {64958, "Sludge age"},
    {64959, "Operation with lowest temperature"},
    // Units and the wizard caption.
    {64971, "kg"},
    {64972, "m<font face=\"small fonts\" size=\"6\"><sup>3</sup></font>"},
    {64973, "h"},
    {64974, "Calculation acc. to Z412"},
    {64975, "Page"},

    // Worksheet wizard: captions, hints and messages of the pages.
    {64743, "Comparative values from COD-balance:"},
    {64758, "Dry matter suspended solids"},
    {64759, "Required safety factor"},
    {64769, "Nitrate nitrogen in the influent"},
    {64776, "Max. cycle time"},
    {64777, "Required recirculation ratio"},
    {64778, "Max. share of inflow to last stage"},
    {64780, "kg/kg BOD"},
    {64781, "kg/kg COD"},
    {64782, "Phosphorus in the influent"},
    {64796, "Org. + ammonia nitrogen in the influent"},
    {64797, "Incorporated nitrogen"},
    {64800, "E&xt. C-Addition"},
    {64801, "Nitrate nitr. in the effluent (Setpoint)"},
    {64802, "Recirculation"},
    {64803, "Phosphorus in the effluent (Setpoint)"},
    {64804, "Oxygen concentration in the<br>aerated volume c<sub>x</sub>"},
    {64805, "Total oxygen transfer efficiency"},
    {64806, "Diffusor depth h<sub>E</sub>"},
    {64808, "Balance:"},
    {64816, "Time for raising and<br>lowering of blade t<sub>SR</sub>"},
    {64817, "Height of scraper bars h<sub>SR</sub>"},
    {64818, "Org. nitrogen in the effluent"},
    {64819, "Ammonia nitrogen in the effluent"},
    {64820, "Nitrate nitrogen in the effluent<br>(Setpoint)"},
    {64821, "Denitrification share"},
    {64822, "E&xternal C-addition"},
    {64823, "Recirculation"},
    {64824, "Volume"},
    {64825, "Phosphorus in the effluent<br>(Setpoint)"},
    {64826, "Precipitant"},
    {64827, "Volume V<sub>AT</sub>"},
    {64828, "Volume V<sub>AS</sub>"},
    {64829, "Suspended solids SS<sub>AT</sub>"},
    {64830, "Recirculation through the\n anerobic tank"},
    {64831, "Denitrification share"},
    {64832, "Diameter of stilling drum d<sub>SD</sub>"},
    {64833, "Depth of tank over 2/3 radius h<sub>ST</sub>"},
    {64834, "Depth of inlet h<sub>in</sub>"},
    {64835, "Diameter of stilling drum d<sub>SD</sub>"},
    {64836, "Vert. height of wall below WSP h<sub>v</sub>"},
    {64837, "Slope of hopper wall x"},
    {64838, "Diam. at the bottom of tank d<sub>S</sub>"},
    {64839, "Width of tank at the<br>inlet side W<sub>ST</sub>"},
    {64840, "Length of tank l<sub>ST</sub>"},
    {64841, "Depth of tank at 2/3 of the flow path h<sub>ST</sub>"},
    {64842, "Scraper velocity v<sub>SR</sub>"},
    {64843, "Removal factor f<sub>SR</sub>"},
    {64844, "Number of scraper blades"},
    {64845, "Height of blade h<sub>SR</sub>"},
    {64846, "Return speed of scraper v<sub>Ret</sub>"},
    {64847, "2 &rows of sludge hoppers"},
    {64848, "<p align=\"right\">S<sub>ALK,IAT</sub></p>"},
    {64849, "use standard values"},
    {64850, "Peak factor for carbon respiration"},
    {64851, "Peak factor for ammonium oxidation"},
    {64852, "Temperature in the biological reactor"},
    {64853, "Industrial influence"},
    {64854, "&favourable"},
    {64855, "&unfavourable"},
    {64856, "Sluge volume index SVI"},
    {64857, "Thickening time t<sub>Th</sub>"},
    {64858, "Return sludge ratio RS"},
    {64859, "Ratio SS<sub>RS</sub>/SS<sub>BS</sub>"},
    {64860, "(Proportional) flow rate"},
    {64861, "Suspended solids SS<sub>EAT</sub>"},
    {64862, "Number of tanks a"},
    {64863, "Diameter of tank d<sub>ST</sub>"},
    {64864, "Dissolved Chem. Ox. Demand"},
    {64865, "Biochemical Oxygen Demand"},
    {64866, "Filterable solids (0,45 µm)"},
    {64867, "Total Kjeldahl-Nitrogen"},
    {64868, "Ammonia nitrogen"},
    {64869, "Nitrate nitrogen"},
    {64870, "Total phosphorus"},
    {64871, "Alkalinity"},
    {64872, "<p align=\"right\">C<sub>COD,IAT</sub></p>"},
    {64873, "<p align=\"right\">S<sub>COD,IAT</sub></p>"},
    {64874, "<p align=\"right\">C<sub>BOD,IAT</sub></p>"},
    {64875, "<p align=\"right\">X<sub>SS,IAT</sub></p>"},
    {64876, "<p align=\"right\">C<sub>TKN,IAT</sub></p>"},
    {64877, "<p align=\"right\">S<sub>NH4,IAT</sub></p>"},
    {64878, "<p align=\"right\">S<sub>NO3,IAT</sub></p>"},
    {64879, "<p align=\"right\">C<sub>P,IAT</sub></p>"},
    {64888, "copy from dimensioning load case"},
    {64889, "Average daily dry weather flow"},
    {64890, "Hourly dry weather flow"},
    {64891, "Wet weather"},
    {64892, "<p align=\"right\">Q<sub>DW,d</sub></p>"},
    {64893, "<p align=\"right\">Q<sub>DW,h</sub></p>"},
    {64894, "<p align=\"right\">Q<sub>WW,h</sub></p>"},
    {64895, "Chemical Oxygen Demand"},
    {64896, "Properties of the aeration system"},
    {64912, "Temperature"},
    {64913, "Sludge thickening"},
    {64914, "Return sludge"},
    {64915, "Inflow secondary settling"},
    {64916, "Circular tank"},
    {64917, "Rectangular tank"},
    {64918, "Hopper-bottom tank"},
    {64919, "Rotating blade scraper"},
    {64920, "Blade scraper"},
    {64921, "Flight scraper"},
    {64922, "Specifications"},
    {64923, "Anaerobic tank"},
    {64924, "Simultaneous P-precipitation"},
    {64925, "Activated sludge tank"},
    {64926, "Aerobic selector"},
    {64927, "Specifications"},
    {64940, "Flow rates"},
    {64941, "Concentrations"},
    {64942, "Loads"},
    {64943, "Peak factors"},
    {64960, "Result:"},
    {64961, "Nitrogen nitrified"},

    // Worksheet wizard, pages 8 to 18: captions of the results.
    {64431, "Clear water zone"},
    {64432, "Separation zone"},
    {64433, "Storage zone"},
    {64434, "Thickening zone"},
    {64435, "Total depth of tank"},
    {64436, "Depth of inlet"},
    {64437, "Sludge removal interval"},
    {64438, "Return sludge flow"},
    {64439, "Required sludge removal flow"},
    {64440, "Available sludge removal flow"},
    {64441, "Nitrate nitrogen in the effluent"},
    {64442, "Nitrate nitrogen to denitrify"},
    {64443, "Nitrate in the effluent (existing)"},
    {64444, "Required denitrification capacity"},
    {64445, "Available denitrification capacity"},
    {64446, "COD from external carbon source"},
    {64447, "Normal uptake in biomass"},
    {64448, "Enhanced biological uptake"},
    {64449, "Phosphorus in the effluent"},
    {64450, "Phosphorus to precipitate"},
    {64451, "Demand of precipitant metal"},
    {64452, "Required sludge age"},
    {64453, "Existing sludge age"},
    {64454, "Existing safety factor"},
    {64455, "Nitrification volume"},
    {64456, "Denitrification volume"},
    {64457, "Oxygen transfer for the selector"},
    {64458, "Sludge production:"},
    {64459, "from carbon removal"},
    {64460, "from nitrification"},
    {64461, "from biological P-removal"},
    {64462, "from P-precipitation"},
    {64463, "Total"},

    // Worksheet module: parameter dialog.
    {64600, "Parameters"},
    {64601, "Use as standard values"},
    {64602, "Influent fractions"},
    {64603, "Incorporation of nitrogen and phosphorus"},
    {64604, "BOD-related"},
    {64605, "COD-related"},
    {64606, "Fraction of dissolved COD"},
    {64607, "Fraction of particular inert COD (A)"},
    {64608, "Fraction of anorg. filtrable solids (B)"},
    {64609, "wihout primary settlement"},
    {64610, "with primary settlement"},
    {64611, "COD of organic dry matter"},
    {64612, "Nitrogen embedded in biomass X<SUB>N,BM</SUB>"},
    {64613, "Normal uptake of phosphorus in biomass X<SUB>P,BM</SUB>"},
    {64614, "Enhanced uptake of phosphorus  X<SUB>P,BioP</SUB>"},
    {64615, "with anaerobic tank"},
    {64616, "...at low temperature and S<SUB>NO3,EST</SUB> >= 15 mg/l"},
    {64617, "* C<sub>BOD,IAT</sub>"},
    {64618, "* C<sub>COD,IAT</sub>"},
    {64619, "The standard values could not be saved to \"%1\"."},

    // Main window, program start, start dialog and About box.
    {63000, "Sedrano"},
    {63001, "&File"},
    {63002, "&Edit"},
    {63003, "&View"},
    {63004, "&Settings"},
    {63005, "&Help"},
    {63006, "&Templates"},
    {63007, "File commands"},
    {63008, "Edit commands"},
    {63009, "Select view"},
    {63010, "Settings|Show/Set directories for data and templates"},
    {63011, "Help|Show Online-Manual"},
    {63012, "File-Toolbar"},
    {63013, "Modus"},
    {63014, "Templates-Toolbar"},
    {63015, "Help-Toolbar"},
    {63020, "&New"},
    {63021, "&Open..."},
    {63022, "&Save"},
    {63023, "Save &as..."},
    {63024, "&Import..."},
    {63025, "E&xport..."},
    {63026, "Screen output..."},
    {63027, "&Printer output..."},
    {63028, "Export..."},
    {63029, "Print preview..."},
    {63030, "Print..."},
    {63031, "&Exit"},
    {63032, "&Copy"},
    {63033, "Input &dialogue..."},
    {63034, "&Parameters..."},
    {63035, "Speedbar"},
    {63036, "&Results"},
    {63037, "&Messages"},
    {63038, "Start dialogue"},
    {63039, "&Directories..."},
    {63040, "&Online-Manual"},
    {63041, "I&nfo..."},
    {63050, "New|Create new calculation"},
    {63051, "Open|Open existing calculation"},
    {63052, "Save|Save actual calculation to file"},
    {63053, "Save as|Save actual calculation under a different filename"},
    {63054, "Import|Import data"},
    {63055, "Export|Export data"},
    {63056, "Screen template|Select template for output of results on screen"},
    {63057, "Print template|Select template for output to printer"},
    {63058, "Export template|Select template for export of results"},
    {63059, "Print preview|Show results of current calculation as print preview"},
    {63060, "Print|Print results of current calculation"},
    {63061, "Exit|Terminate program"},
    {63062, "Copy|Copy selection to clipboard"},
    {63063, "Input dialogue|Show Main-input-dialogue"},
    {63064, "Parameter-dialogue|Show parameter-dialogue"},
    {63065, "Speedbar|Show/Hide speedbar"},
    {63066, "Show results|Show results of current calculation on screen"},
    {63067, "Show messages|Show messages associated to current calculation"},
    {63068, "Start dialogue"},
    {63069, "&Directories..."},
    {63070, "Online-Manual|Show Online-Manual"},
    {63071, "Info|Show information about the program"},
    {63075, "No calculation module is available, so the file cannot be opened:\n%s"},
    {63076, "No calculation module is available."},
    {63080, "Create a new calculation"},
    {63081, "Open an existing calculation"},
    {63082, "Open a recently edited file:"},
    {63083, "OK"},
    {63084, "Cancel"},
    {63085, "How do you want to start ?"},
    {63090, "Info"},
    {63091, "Version 2.01"},
    {63092,
     "Design and recalculation of\nsingle-stage activated-sludge plants\naccording to the worksheet Z412"},
    {63095, "Directory settings"},
    {63096, "Calculation files"},
    {63097, "Screen- and print-templates"},
    {63098, "Directory for calculations"},
    {63099, "Directory for templates"},

    // Module hosting and the file commands.
    {65200, "Save existing data ?"},
    {65201, "Wrong file format"},
    {65202, "Export to %s successfully completed"},
    {65203, "Export to %s failed: %s"},
    {65204, "No export template is chosen, so nothing was exported."},
    {65205, "Open file"},
    {65206, "Save data to file"},
    {65207, "Import data"},
    {65208, "Export results"},
    {65209, "Sedrano-Files"},
    {65210, "All Files"},
    {65211, "CSV-Files"},
    {65212, "Textfiles"},
    {65213, "HTML-Files"},
    {65214, "Cannot open %s: %s"},
    {65215, "The calculation could not be saved to %s. It is still open and unsaved."},
    {65216, "The calculation in %s could not be read."},
    {65217, "The import from %s stopped at line %d: %s\nThe lines before it were imported."},
    {65218, "Cannot read %s: %s"},
    {65219, "%s already exists.\nDo you want to replace it?"},
    {65220,
     "The calculation could not be saved to %s before the module was switched, so it is not read back."},
    {65240, "Cannot save %s: %s\nThe calculation is still open and unsaved."},
    {65241, "Cannot read the calculation in %s: %s"},
    {65242, "Cannot create the folder %s: %s"},
    {65243, "Cannot save %s: %s\nThe module was switched without reading it back."},
    {65244,
     "Nothing was imported from %s: no line of it names a field of the calculation.\n"
     "Each line is read as text (UTF-8) in the form NAME;VALUE."},
    {65245, "%s is not a regular file."},
    {65246, "%s holds %d bytes, fewer than one calculation (%d bytes)."},
    {65247, "%s does not end in the extension of a calculation file (%s)."},
    {65248, "%s begins with the byte %d, not with 1 or 2."},
    {65249,
     "Nothing was imported from %s: it is not a text file of lines (it holds NUL bytes, as "
     "UTF-16 and binary files do).\nSave it as text (UTF-8) with one NAME;VALUE on each line."},
    {65250,
     "Lines of %s that name no field of the calculation were skipped: %d (%s).\n"
     "The other lines were imported."},
    {65251, "line %d \"%s\""},

    // Result and message views, hot spots: headings of the messages page.
    {63800,
     "Treatment objectives and specifi"
     "cation of process"},
    {63801, "Load data"},
    {63802, "Activated sludge tank"},
    {63803, "Secondary settling"},
    // Pages and frame sets cut to the size the views take.
    {63804, "The page was cut here: it is larger than %d KB."},
    {63805, "The page was cut here: it nests tables more than %d deep."},
    {63806, "The frame set %s has more than %d frames; only the first %d are shown."},
    {63807, "Cannot read the template %s: %s"},
    {63820, "The page was cut here: it has more than %d elements."},
    {63821, "The page was cut here: it carries more than %d style rules."},
    {63822, "The page was cut here: it is higher than %d pixels."},
    {63823, "Images past %d million pixels on this page are not shown."},
    {63824,
     "Sizes on this page past what can be laid out were reduced (images to %d pixels a side, "
     "line heights and font sizes to what a page can hold)."},
    {63825, "The page was cut here: it nests elements more than %d deep."},
    {63826, "The page was cut here: a table has more than %d cells in its grid."},
    {63827, "The page was cut here: it has more than %d table cells."},
    {63828,
     "The page was cut here: its style rules times the depth of its elements pass %d (each "
     "rule is matched against every ancestor of every element)."},
    {63829,
     "Style rules of this page were left out: a linked or imported style sheet keeps its first "
     "%d rules."},
    // Includes a template may not read.
    {63840,
     "The include %s was not read: it lies outside the template's folder, the template folders "
     "and the program folder."},
    {63841, "The include %s was not read: a file or folder of its path has a hidden name."},
    {63842, "The include %s was not read: its path cannot be resolved."},
    {63843, "Further includes not read: %d."},

    // Printing and preview.
    {63900, "Printer status"},
    {63901, "Cancel"},
    {63902, "Formatting"},
    {63903, "Print preview"},
    {63904, "&Close"},
    {63905, "Close print preview"},
    {63906, "&Print..."},
    {63907, "Print document"},
    {63908, "Show whole page"},
    {63909, "Fit to page"},
    {63910, "User defined"},
    {63911, "Zoom-Mode"},
    {63912, "Pan-Mode"},
    {63913, "&1"},
    {63914, "Show one page"},
    {63915, "&2"},
    {63916, "Show two pages"},
    {63917, "Sedrano Version 2.01"},
    {63918, "The report is empty: there is nothing to print or preview."},
    {63919, "No printer is available. Print to a PDF file instead."},
    {63920, "The PDF file \"%1\" could not be written."},
    {63921, "Printing on \"%1\" failed."},
    {63922, "The report has %1 page(s): pages %2 to %3 hold nothing to print."},
    {63923, "The report was cut here: it has more than %1 pages."},
    {63924, "Pages %1 to %2 are no range: the first page is after the last. Nothing was printed."},
};

// The entries ordered by number, built once on first use.
const std::vector<const StrEntry*>& ByNumber() {
    // Static local built by an immediately called lambda, so the sort runs once on the first call,
    // and the language makes that first initialisation happen only once. It holds pointers rather
    // than copies, so each pointer still identifies its row's position in kStrings, which Text
    // depends on.
    static const std::vector<const StrEntry*> index = [] {
        // Starts from the table in its written order, which is grouped by screen and not ascending
        // (the 63000 block comes after the 64600 block, for example). Without the sort below, the
        // binary search in Find would miss entries.
        std::vector<const StrEntry*> v;
        // Reserving the full count means the loop never reallocates while it fills the vector.
        v.reserve(std::size(kStrings));
        // Takes the address of each row in kStrings itself, not of a copy, so the pointer
        // arithmetic in Text yields the row's index.
        for (const StrEntry& e : kStrings) v.push_back(&e);
        // Orders by Id alone. Because the sort is stable, rows with equal ids would keep their
        // table order, and Find, which returns the first match, would then give the earliest row
        // in the table.
        std::stable_sort(v.begin(), v.end(),
                         [](const StrEntry* a, const StrEntry* b) { return a->Id < b->Id; });
        // The finished vector becomes the static index. It is never changed after this point, so
        // the references returned below remain valid.
        return v;
    }();
    // Returns a reference to the static vector, so callers never copy the index.
    return index;
}

// Binary search over the sorted index, costing about log2 of the table size in comparisons per
// lookup. It returns a pointer into kStrings, or nullptr when no row carries the id. The first
// call pays for building the index.
const StrEntry* Find(int id) {
    const auto& index = ByNumber();
    // lower_bound gives the first row whose Id is not less than id. For an id that falls in a gap,
    // that is the next larger id: 64702 lands on the row for 64707. For an id above every entry,
    // such as 65300, it is end().
    auto it = std::lower_bound(index.begin(), index.end(), id,
                               [](const StrEntry* e, int key) { return e->Id < key; });
    // Both tests are needed. The end() check covers ids larger than all entries, and the equality
    // check rejects the gap case, where 64707 is not 64702. Both cases return nullptr rather than
    // a neighbouring text.
    if (it == index.end() || (*it)->Id != id) return nullptr;
    return *it;
}

// The texts as std::string, each built when it is first asked for (the
// program runs them on one thread), so that start-up builds only the few it
// shows.
const std::string& Text(const StrEntry& entry) {
    // One slot per table row, indexed by the row's position, created at full size on first use and
    // never resized. An empty slot means that text has not been built yet. Each string sits on the
    // heap behind its unique_ptr, so a reference to it stays valid for the life of the program.
    static std::vector<std::unique_ptr<const std::string>> texts(std::size(kStrings));
    // The row's position is its pointer distance from the start of kStrings. This works only
    // because entry is always a row of kStrings itself, reached through Find and ByNumber; a
    // StrEntry from anywhere else would index outside the vector.
    std::unique_ptr<const std::string>& text = texts[static_cast<std::size_t>(&entry - kStrings)];
    // Builds the string on the first request for this row only. Later requests reuse it, so each
    // text is copied out of its literal at most once.
    if (!text) text = std::make_unique<const std::string>(entry.Text);
    // The returned reference points at the cached string, not at a temporary, so callers may keep
    // it beyond this call.
    return *text;
}

}  // namespace

// Public lookup. It returns a reference that stays valid for the whole run, either to the entry's
// cached string or, for an id missing from the table, to one shared default-constructed string. It
// never throws for an unknown id. Placeholders in the text come back unfilled for the caller to
// replace.
const std::string& LoadStr(int id) {
    // A function-local static, so the reference returned for an unknown id never dangles. Every
    // failed lookup returns this same object.
    static const std::string empty;
    const StrEntry* e = Find(id);
    // An unknown id gives the empty result instead of nullptr or an exception, so callers that
    // need to tell "missing" apart from a real text must ask HasStr.
    if (!e) return empty;
    return Text(*e);
}

// Returns every id in table order, grouped by screen and not sorted, as a new vector on each call.
// It reads kStrings directly, so calling it does not build the sorted index or any of the strings.
std::vector<int> StrIds() {
    std::vector<int> ids;
    ids.reserve(std::size(kStrings));
    // One id per row. If an id appeared in two rows it would appear twice here, because this loop
    // does not deduplicate.
    for (const StrEntry& e : kStrings) ids.push_back(e.Id);
    return ids;
}

// Answers whether LoadStr would return a real entry for id. It uses the same Find, so the first
// call builds the sorted index, but unlike LoadStr it never builds or caches the string itself.
bool HasStr(int id) {
    return Find(id) != nullptr;
}

}  // namespace sedrano
