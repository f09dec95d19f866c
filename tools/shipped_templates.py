#!/usr/bin/env python3
# Writes the shipped templates (screen, print, export) and the renaming table
# from the table field lists: python3 tools/shipped_templates.py [source folder].
import re, sys, os

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SHIP = os.path.join(ROOT, 'resources/ship')

M3 = 'm<sup>3</sup>'
UNITS = {
    'm3': M3, 'm3/d': M3 + '/d', 'm3/h': M3 + '/h', 'mg/l': 'mg/l', 'kg/d': 'kg/d', 'kg': 'kg',
    'kg/m3': 'kg/' + M3, 'd': 'd', 'h': 'h', 'C': '&deg;C', '-': '&ndash;', '%': '%',
    'mmol/l': 'mmol/l', 'kg/h': 'kg/h', 'm': 'm', 'm2': 'm<sup>2</sup>', 'm/h': 'm/h',
    'l/kg': 'l/kg', 'l/(m2h)': 'l/(m<sup>2</sup>&middot;h)', 'g/mol': 'g/mol', '': '',
}

# Verdicts. A row that compares its value with a required or permissible one
# names a verdict below. A verdict is a list of clauses; a clause holds
#   when: conditions that must all hold (template conditions; load-case
#         fields are read in the shown or printed load case),
#   case: None, ('eq', k) or ('ne', k): the load cases it judges,
#   req:  the expression of the Required / permissible column,
#   ok, bad: the conditions for "kept" and "not kept" (one the negation of
#         the other).
# The clauses of one verdict never hold together. Where no clause holds the
# row has no verdict and no required value. Each verdict is the advice check
# that judges the same value, with that check's conditions and tolerance, so
# that a "not kept" row always stands beside that check's warning for the same
# load case and a "kept" row never does.
VERDICTS = {
    # Advice topic "TTS": the sludge age is judged for carbon removal only in
    # the design case, and for aerobic stabilisation in every case.
    'TTS': [
        dict(when=['RZ=1'], case=('eq', 0), req='_TTS', ok='TTS.ge.0.99*_TTS', bad='TTS.lt.0.99*_TTS'),
        dict(when=['RZ=7'], case=None, req='_TTS', ok='TTS.ge.0.99*_TTS', bad='TTS.lt.0.99*_TTS'),
    ],
    # The safety factor under nitrification. Two checks judge it: "SF"
    # (below _SF - 0.01 in every case) and "TTS" (below _SF - 0.1, and below
    # 1.195 in the lowest-temperature case). The row follows "SF": its limit is
    # the required value the row shows, and it is the stricter of the two. The
    # required factor never falls below 1.45, so wherever "TTS" finds the
    # factor too low "SF" does as well, and a "kept" row never stands beside a
    # warning of either check.
    'SF': [
        dict(when=['RZ=3'], case=None, req='_SF', ok='SF.ge._SF-0.01', bad='SF.lt._SF-0.01'),
    ],
    # Advice topic "NV": only with denitrification and enough nitrogen for the
    # biomass (a shortage caps XNBM at the influent TKN); a nitrate more than
    # 10 % above the set-point exceeds it. The lowest-temperature case has no
    # set-point of its own, so it gets no verdict.
    'NV': [
        dict(when=['DN=1', 'XNBM.lt.CTKNzb'], case=('ne', 1), req='_SNO3an',
             ok='SNO3an.le.1.1*_SNO3an', bad='SNO3an.gt.1.1*_SNO3an'),
    ],
    # Advice topic "PV": only with the phosphorus objective and enough
    # phosphorus for the biomass (a shortage caps XPBM at the influent P).
    'PV': [
        dict(when=['FS=1', 'XPBM.lt.CPzb'], case=None, req='_SPO4an',
             ok='SPO4an.le._SPO4an', bad='SPO4an.gt._SPO4an'),
    ],
    # The required volume is no advice topic: a plain comparison, where the
    # calculation has formed it.
    'VBB': [
        dict(when=['_VBB.gt.0'], case=None, req='_VBB', ok='VBB.ge._VBB', bad='VBB.lt._VBB'),
    ],
    # Settling tank (plant values, judged once). Required surface: plain
    # comparison, formed for circular and rectangular tanks only.
    'ANB': [
        dict(when=['NT=1'], case=None, req='_ANB', ok='ANB.ge._ANB', bad='ANB.lt._ANB'),
        dict(when=['NT=3'], case=None, req='_ANB', ok='ANB.ge._ANB', bad='ANB.lt._ANB'),
    ],
    # Advice topic "ANB": needs a surface and a flow; the permitted values may
    # be exceeded by 1 %, the sludge volume loading compared in whole numbers.
    'qA': [
        dict(when=['ANB.gt.0', 'QM.gt.0', 'qA.gt.0'], case=None, req='_qA',
             ok='qA.le.1.01*_qA', bad='qA.gt.1.01*_qA'),
    ],
    'qSV': [
        dict(when=['ANB.gt.0', 'QM.gt.0', 'qSV.gt.0'], case=None, req='_qSV',
             ok='INT(qSV+0.5).le.1.01*INT(_qSV+0.5)', bad='INT(qSV+0.5).gt.1.01*INT(_qSV+0.5)'),
    ],
    # Advice topic "HNB": a hopper tank against its required depth; any other
    # tank by whole centimetres: the depth less 0.5 m against the zones h2 to
    # h4 (shifted by 1000 so that INT rounds like the check also below zero).
    'HNB': [
        dict(when=['NT=2', 'HNB.gt.0'], case=None, req='_HNB',
             ok='HNB.ge.0.999*_HNB', bad='HNB.lt.0.999*_HNB'),
        dict(when=['NT.ne.2', 'HNB.gt.0'], case=None, req='H2+H3+H4+0.5',
             ok='INT((HNB-0.5)*100+1000.5).ge.INT((H2+H3+H4)*100+1000.5)',
             bad='INT((HNB-0.5)*100+1000.5).lt.INT((H2+H3+H4)*100+1000.5)'),
    ],
    # Plain comparisons where the tank type forms the required value.
    'dNB': [dict(when=['NT=1'], case=None, req='_dNB', ok='dNB.ge._dNB', bad='dNB.lt._dNB')],
    'lNB': [dict(when=['NT=3', 'bNB.gt.0'], case=None, req='_lNB', ok='lNB.ge._lNB', bad='lNB.lt._lNB')],
    'RV': [dict(when=['NT.ge.1', 'NT.le.3'], case=None, req='_RV', ok='RV.le._RV', bad='RV.gt._RV')],
    'TSZN': [dict(when=[], case=None, req='_TSZN', ok='TSZN.le._TSZN', bad='TSZN.gt._TSZN')],
    # Advice topic "QSR": the scraper must carry the removal flow the solids
    # balance requires (_QSR, or 0 when the bottom sludge has no solids).
    'QSR': [
        dict(when=['TSBS.gt.0'], case=None, req='_QSR', ok='_QSR.lt.Qsr', bad='_QSR.ge.Qsr'),
        dict(when=['TSBS.le.0'], case=None, req='0', ok='Qsr.gt.0', bad='Qsr.le.0'),
    ],
}

# Groups of the results sheet: (title, wizard page, rows).
# Row: (label, expression, unit, decimals, show, verdict)
#   show: None, or conditions that must all hold for the row to appear (rows
#         that only make sense for some plants);
#   verdict: None (a value without a requirement), or a key of VERDICTS.
# An expression is a load-case field (read in the shown load case) or a plant field.
DENIT = ['DN=1']
GROUPS = [
    ('Load data', 'LC', [
        ('Average daily dry-weather flow Q<sub>d</sub>', 'QD', 'm3/d', 0, None, None),
        ('Hourly dry-weather flow Q<sub>t</sub>', 'QT', 'm3/h', 1, None, None),
        ('Temperature T', 'T', 'C', 1, None, None),
        ('COD in the influent C<sub>COD,IAT</sub>', 'CCSBzb', 'mg/l', 1, None, None),
        ('BOD<sub>5</sub> in the influent C<sub>BOD,IAT</sub>', 'CBSBzb', 'mg/l', 1, None, None),
        ('Filterable solids X<sub>SS,IAT</sub>', 'XTSzb', 'mg/l', 1, None, None),
        ('Total Kjeldahl nitrogen C<sub>TKN,IAT</sub>', 'CTKNzb', 'mg/l', 1, None, None),
        ('Ammonia nitrogen S<sub>NH4,IAT</sub>', 'SNH4zb', 'mg/l', 1, None, None),
        ('Nitrate nitrogen S<sub>NO3,IAT</sub>', 'SNO3zb', 'mg/l', 1, None, None),
        ('Phosphorus C<sub>P,IAT</sub>', 'CPzb', 'mg/l', 1, None, None),
        ('Alkalinity S<sub>ALK,IAT</sub>', 'SKSzb', 'mmol/l', 1, None, None),
    ]),
    ('COD fractions', 'LC', [
        ('Dissolved COD S<sub>COD</sub>', 'SCSBzb', 'mg/l', 1, None, None),
        ('Inert dissolved COD S<sub>COD,inert</sub>', 'SCSBizb', 'mg/l', 1, None, None),
        ('Degradable dissolved COD S<sub>COD,deg</sub>', 'SCSBazb', 'mg/l', 1, None, None),
        ('Particulate COD X<sub>COD</sub>', 'XCSBzb', 'mg/l', 1, None, None),
        ('Inert particulate COD X<sub>COD,inert</sub>', 'XCSBizb', 'mg/l', 1, None, None),
        ('Degradable particulate COD X<sub>COD,deg</sub>', 'XCSBazb', 'mg/l', 1, None, None),
        ('Inorganic filterable solids X<sub>inorg,SS</sub>', 'XTSizb', 'mg/l', 1, None, None),
    ]),
    ('Nitrogen balance', 12, [
        ('Organic nitrogen in the effluent S<sub>orgN,EST</sub>', 'SorgNan', 'mg/l', 1, None, None),
        ('Ammonia nitrogen in the effluent S<sub>NH4,EST</sub>', 'SNH4an', 'mg/l', 1, None, None),
        ('Nitrogen incorporated into the biomass X<sub>orgN,BM</sub>', 'XNBM', 'mg/l', 1, None, None),
        ('Nitrogen to be nitrified S<sub>NH4,N</sub>', 'SNH4n', 'mg/l', 1, None, None),
        ('Nitrate nitrogen to be denitrified S<sub>NO3,D</sub>', 'SNO3d', 'mg/l', 1, DENIT, None),
        ('Nitrate that can be denitrified S<sub>NO3,D,max</sub>', 'SNO3dmax', 'mg/l', 1, DENIT, None),
        ('Nitrate nitrogen in the effluent S<sub>NO3,EST</sub>', 'SNO3an', 'mg/l', 1, None, 'NV'),
        ('Denitrification share V<sub>D</sub>/V<sub>AT</sub>', 'VdV*100', '%', 1, DENIT, None),
        # No check judges the recirculation by itself (the nitrate check names
        # it as a remedy), and in the lowest-temperature case _RF is the
        # largest useful ratio, not a minimum: the row shows the value only.
        ('Recirculation ratio RC', 'RF*100', '%', 0, DENIT, None),
        ('External carbon to be dosed S<sub>COD,dos</sub>', 'SCSBdos', 'mg/l', 1, ['EC=1'], None),
    ]),
    ('Phosphorus removal', 13, [
        ('Phosphorus incorporated, normal uptake X<sub>P,BM</sub>', 'XPBM', 'mg/l', 2, None, None),
        ('Phosphorus incorporated, enhanced uptake X<sub>P,BioP</sub>', 'XPBIOP', 'mg/l', 2, ['XPBIOP.gt.0'], None),
        ('Phosphorus to be precipitated X<sub>P,Prec</sub>', 'XPF', 'mg/l', 2, ['FS=1'], None),
        ('Phosphorus in the effluent S<sub>P,EST</sub>', 'SPO4an', 'mg/l', 2, None, 'PV'),
        ('Dosing factor of the precipitant &beta;', 'Beta', '-', 2, ['FS=1'], None),
        ('Demand of precipitant metal', 'FM', 'mg/l', 2, ['FS=1'], None),
    ]),
    ('Sludge age, sludge production and volume', 14, [
        ('Sludge age t<sub>SS</sub>', 'TTS', 'd', 1, None, 'TTS'),
        ('Nitrification safety factor SF', 'SF', '-', 2, ['RZ_2.gt.0'], 'SF'),
        ('Suspended solids in the tank SS<sub>AT</sub>', 'TSBB', 'kg/m3', 2, None, None),
        ('Volume of the activated sludge tank V<sub>AT</sub>', 'VBB', 'm3', 0, None, 'VBB'),
        # The sludge masses have no required counterpart in the tables.
        ('Sludge mass, carbon removal', 'MH', 'kg', 0, None, None),
        ('Sludge mass, external carbon', 'MX', 'kg', 0, ['EC=1'], None),
        ('Sludge mass, inert and inorganic solids', 'MI', 'kg', 0, None, None),
        ('Sludge mass, biological phosphorus removal', 'MP', 'kg', 0, ['XPBIOP.gt.0'], None),
        ('Sludge mass, precipitation', 'MF', 'kg', 0, ['FS=1'], None),
    ]),
    ('Oxygen demand', 18, [
        ('Carbon removal, BOD basis OU<sub>d,C</sub>', 'OVcb', 'kg/d', 0, None, None),
        ('Carbon removal, COD basis OU<sub>d,C,COD</sub>', 'OVcc', 'kg/d', 0, None, None),
        ('Nitrification OU<sub>d,N</sub>', 'OVn', 'kg/d', 0, None, None),
        ('Denitrification OU<sub>d,D</sub>', 'OVd', 'kg/d', 0, DENIT, None),
        ('Peak factor, carbon respiration f<sub>C</sub>', 'fC', '-', 2, None, None),
        ('Peak factor, ammonium oxidation f<sub>N</sub>', 'fN', '-', 2, None, None),
        ('Peak hourly demand OU<sub>h</sub>', 'OVh', 'kg/h', 1, None, None),
        ('Oxygen in the aerated volume C<sub>x</sub>', 'cx', 'mg/l', 2, None, None),
        ('Oxygen saturation C<sub>S</sub>', 'cs', 'mg/l', 2, None, None),
        ('Required oxygen transfer &alpha;OC<sub>h</sub>', 'OCh', 'kg/h', 1, None, None),
    ]),
    ('Alkalinity', 19, [
        ('Alkalinity in the influent S<sub>ALK,IAT</sub>', 'SKSzb', 'mmol/l', 2, None, None),
        ('Alkalinity in the effluent S<sub>ALK,EST</sub>', 'SKSan', 'mmol/l', 2, None, None),
    ]),
]

SETTLING = [
    ('Flow to the settling tanks Q<sub>m</sub>', 'QM', 'm3/h', 0, None, None),
    ('Number of tanks', 'a', '', 0, None, None),
    ('Sludge volume index SVI', 'ISV', 'l/kg', 0, None, None),
    ('Thickening time t<sub>Th</sub>', 'tE', 'h', 1, None, None),
    ('Solids of the bottom sludge SS<sub>BS</sub>', 'TSBS', 'kg/m3', 2, None, None),
    ('Solids of the return sludge SS<sub>RS</sub>', 'TSRS', 'kg/m3', 2, None, None),
    ('Return sludge ratio RS', 'RV', '-', 2, None, 'RV'),
    ('Return sludge flow Q<sub>RS</sub>', 'QRS', 'm3/h', 0, None, None),
    ('Solids in the settling tank inflow SS<sub>EAT</sub>', 'TSZN', 'kg/m3', 2, None, 'TSZN'),
    ('Surface area of all tanks A<sub>ST</sub>', 'ANB', 'm2', 0, None, 'ANB'),
    ('Surface overflow rate q<sub>A</sub>', 'qA', 'm/h', 2, None, 'qA'),
    ('Sludge volume surface loading rate q<sub>SV</sub>', 'qSV', 'l/(m2h)', 0, None, 'qSV'),
    ('Clear water zone h<sub>1</sub>', 'H1', 'm', 2, None, None),
    ('Separation and return flow zone h<sub>2</sub>', 'H2', 'm', 2, None, None),
    ('Storage zone h<sub>3</sub>', 'H3', 'm', 2, None, None),
    ('Thickening and sludge removal zone h<sub>4</sub>', 'H4', 'm', 2, None, None),
    ('Total depth h<sub>tot</sub>', 'HNB', 'm', 2, None, 'HNB'),
    ('Volume of the settling tanks', 'VNB', 'm3', 0, None, None),
]
SETTLING_ROUND = [('Tank diameter D', 'dNB', 'm', 2, None, 'dNB')]
SETTLING_RECT = [('Tank length L', 'lNB', 'm', 2, None, 'lNB'),
                 ('Tank width at the inlet W', 'bNB', 'm', 2, None, None)]
# Only a blade or a flight scraper in a circular or rectangular tank has a
# removal flow: the calculation forms none for a suction scraper or a hopper.
SCRAPER_SHOWN = ['NT.ne.2', 'RT.ge.2', 'RT.le.3']
SCRAPER = [('Sludge removal flow of the scraper Q<sub>SR</sub>', 'Qsr', 'm3/h', 1, None, 'QSR')]

STYLE = '''<style type="text/css">
body { font-family: Tahoma, Arial, sans-serif; font-size: 10pt; }
h1 { font-size: 15pt; color: #003366; margin-bottom: 2px; }
h2 { font-size: 12pt; color: #003366; margin-top: 14px; margin-bottom: 4px; }
table.res { border-collapse: collapse; }
table.res td, table.res th { padding: 2px 6px; }
th { background-color: #dde6f0; text-align: left; }
td.num { text-align: right; }
.bad { color: #c00000; font-weight: bold; }
.good { color: #006000; }
.small { font-size: 8pt; color: #555555; }
</style>'''


LOADCASE = set()
# Names in expressions and conditions: a field name may start with "_"; an
# inner "_" is the engine's bitwise and (RZ_2).
NAME = re.compile(r'_?[A-Za-z][A-Za-z0-9]*')


def qualify(expr, row):
    """The expression with every load-case field read in `row` (None: the shown load case)."""
    if row is None:
        return expr
    return NAME.sub(lambda m: m.group(0) + '#' + str(row) if m.group(0) in LOADCASE else m.group(0), expr)


def cell(expr, dec, row):
    return '|%s,1,%d|' % (qualify(expr, row), dec)


def nest(conds, body, row):
    """`body` inside one conditional block per condition (all must hold)."""
    return ''.join('$?%s:' % qualify(c, row) for c in conds) + body + '$' * len(conds)


def clauses_for(key, row):
    """The clauses of a verdict that can judge load case `row`, each with the
    conditions it needs (for the shown case of the screen, the case test
    becomes a condition on CASENO, which the screen template sets)."""
    out = []
    for c in VERDICTS[key]:
        conds = list(c['when'])
        if c['case']:
            op, k = c['case']
            if row is None:
                conds.append('CASENO.%s.%d' % (op, k))
            elif (row == k) != (op == 'eq'):
                continue
        out.append((conds, c))
    return out


def verdict_cells(key, dec, row):
    """The required value and whether the actual one keeps it, or two empty
    cells where no clause of the verdict holds."""
    if not key:
        return '<td></td><td></td>'

    def cells(c):
        mark = ('$?%s:<span class="good">kept</span>$$?%s:<span class="bad">not kept</span>$'
                % (qualify(c['ok'], row), qualify(c['bad'], row)))
        return '<td class="num">%s</td><td>%s</td>' % (cell(c['req'], dec, row), mark)

    clauses = clauses_for(key, row)
    if not clauses:
        return '<td></td><td></td>'
    if len(clauses) == 1 and not clauses[0][0]:
        return cells(clauses[0][1])
    # JUDGE names the clause that holds (0: none), then its cells are printed.
    out = '|JUDGE=0|'
    for i, (conds, _) in enumerate(clauses):
        out += nest(conds, '|JUDGE=%d|' % (i + 1), row)
    for i, (_, c) in enumerate(clauses):
        out += '$?JUDGE=%d:%s$' % (i + 1, cells(c))
    return out + '$?JUDGE=0:<td></td><td></td>$'


def group_table(rows, row):
    out = ['<table class="res" border="0" cellspacing="0">',
           '<tr><th>Value</th><th>Actual</th><th>Unit</th><th>Required / permissible</th><th></th></tr>']
    for label, expr, unit, dec, show, key in rows:
        line = '<tr><td>%s</td><td class="num">%s</td><td>%s</td>%s</tr>' % (
            label, cell(expr, dec, row), UNITS[unit], verdict_cells(key, dec, row))
        out.append(nest(show or [], line, row))
    out.append('</table>')
    return out


def read_fields():
    s = open(os.path.join(ROOT, 'plant/tablefields.cpp')).read()
    def names(tbl):
        i = s.find('const FieldLayout ' + tbl)
        j = s.find('};', i)
        return re.findall(r'\{"(\w+)",\s*TFieldType::(\w+)', s[i:j])
    i = s.find('const ParamLayout kParameter')
    j = s.find('};', i)
    params = re.findall(r'\{"(\w+)",\s*(-?\d+)\}', s[i:j])
    return names('kPlant'), names('kLoadCase'), [p for p, _ in params]


def header(links):
    out = ['<h1>Activated sludge plant |Projekt,1,0|</h1>',
           '<table border="0" cellspacing="0" cellpadding="2">',
           '<tr><td>Calculated by:</td><td>|Bearbeiter,1,0|</td><td width="30"></td><td>Date:</td><td>|Datum|</td></tr>',
           '<tr><td>Treatment objective:</td><td>|RZIEL,1,0|$?DN=1:, with denitrification$$?FS=1:, simultaneous P precipitation$</td><td></td><td>Basis:</td><td>$?BM=0:BOD<sub>5</sub>$$?BM=1:COD$</td></tr>',
           '<tr><td>Settling tank:</td><td>|NTYP,1,0|$?RT.gt.0:, |RTYP,1,0|$</td><td></td><td>Precipitant:</td><td>$?FT=0:none$$?FT.gt.0:|FTYP,1,0|$</td></tr>',
           '</table>']
    if links:
        out.append('<p class="small"><a href="EDITDLG 1">Edit project data</a> &nbsp; <a href="EDITDLG 2">treatment objectives</a> &nbsp; <a href="EDITDLG 3">process</a></p>')
    return out


def settling_tables(scraper_heading):
    """The settling tank's tables: the common rows, the round or the rectangular
    tank's, and the scraper's when the tank has one."""
    out = group_table(SETTLING, None)
    out.append('$?NT.ne.3:')
    out += group_table(SETTLING_ROUND, None)
    out.append('$')
    out.append('$?NT=3:')
    out += group_table(SETTLING_RECT, None)
    out.append('$')
    out.append(''.join('$?%s:' % c for c in SCRAPER_SHOWN))
    out.append(scraper_heading)
    out += group_table(SCRAPER, None)
    out.append('$' * len(SCRAPER_SHOWN))
    return out


def screen():
    out = ['<html><head><title>Results</title>', STYLE, '</head><body>']
    out += header(True)
    # load-case bar
    bar = ['<p>']
    for n in range(4):
        bar.append('$?Aktiv#%d=1:<a href="SETINDEX %d">[ |Bezeichn#%d,1,0| ]</a>&nbsp; $' % (n, n, n))
    bar.append('</p>')
    out += bar
    # CASENO: the index of the shown load case, the one active case whose
    # running number LNR equals the shown row's.
    out.append('|CASENO=0|' + ''.join('$?Aktiv#%d=1:$?LNR=LNR#%d:|CASENO=%d|$$' % (n, n, n) for n in range(1, 4)))
    out.append('<h2>Load case: |Bezeichn,1,0| &ndash; |Text,1,0|</h2>')
    out.append('<p class="small">$?DN=1:Process: |DVERF,1,0|. $Values of this load case; the settling tank is dimensioned for the design load.</p>')
    for title, page, rows in GROUPS:
        if page == 'LC':
            # the load-case page of the shown case: pages 5 to 8
            out.append('<h2>%s</h2>' % title)
            if title == 'Load data':
                out.append('<p class="small">$?Aktiv#0=1:<a href="EDITDLG 5">Edit design load</a>$ $?Aktiv#1=1:<a href="EDITDLG 6">lowest temperature</a>$ $?Aktiv#2=1:<a href="EDITDLG 7">highest temperature</a>$ $?Aktiv#3=1:<a href="EDITDLG 8">special load</a>$</p>')
        else:
            out.append('<h2><a href="EDITDLG %d">%s</a></h2>' % (page, title))
        out += group_table(rows, None)
    out.append('<h2><a href="EDITDLG 10">Secondary settling tank</a></h2>')
    out += settling_tables('<h2><a href="EDITDLG 11">Scraper</a></h2>')
    out.append('<p class="small">|Program,1,0| |Version,1,0|</p>')
    out.append('</body></html>')
    return out


def printout():
    out = ['<html><head><title>Report</title>', STYLE, '</head><body>']
    out += header(False)
    for n in range(4):
        out.append('$?Aktiv#%d=1:' % n)
        if n > 0:
            out.append('<p style="page-break-before: always"></p>')
        out.append('<h1>Load case: |Bezeichn#%d,1,0| &ndash; |Text#%d,1,0|</h1>' % (n, n))
        for title, page, rows in GROUPS:
            out.append('<h2>%s</h2>' % title)
            out += group_table(rows, n)
        out.append('$')
    out.append('<p style="page-break-before: always"></p>')
    out.append('<h1>Secondary settling tank</h1>')
    out += settling_tables('<h2>Scraper</h2>')
    out.append('</body></html>')
    return out


RENAMED = {}


def export(plant, lc, params):
    def ph(name, typ, row=None):
        n = RENAMED.get(name, name)
        if row is not None:
            n += '#%d' % row
        if typ in ('String',):
            return '|%s,1,0|' % n
        if typ in ('Integer', 'SmallInt'):
            return '|%s,1,0|' % n
        if typ == 'Date':
            return '|%s|' % n
        return '|%s,1,6|' % n
    out = ['<html><head><meta http-equiv="Content-Type" content="text/html; charset=utf-8">',
           '<title>|Projekt,1,0|</title></head><body>',
           '<table border="1">',
           '<tr><th>Table</th><th>Field</th><th>Case 0</th><th>Case 1</th><th>Case 2</th><th>Case 3</th></tr>']
    for name, typ in lc:
        out.append('<tr><td>load case</td><td>%s</td>%s</tr>' % (
            name, ''.join('<td>%s</td>' % ph(name, typ, r) for r in range(4))))
    for name, typ in plant:
        out.append('<tr><td>plant</td><td>%s</td><td>%s</td><td></td><td></td><td></td></tr>' % (name, ph(name, typ)))
    for name in params:
        typ = 'String' if name == 'ParamBez' else 'Float'
        out.append('<tr><td>parameter</td><td>%s</td><td>%s</td><td></td><td></td><td></td></tr>' % (name, ph(name, typ)))
    out += ['</table>', '</body></html>']
    return out


def main():
    plant, lc, params = read_fields()
    LOADCASE.update(n for n, _ in lc)
    LOADCASE.difference_update({'ID'})
    # parameter fields whose names hold an inner "_": templates reach them by a name without it
    for p in params:
        if '_' in p[1:]:
            RENAMED[p] = p.replace('_', '')
    with open(os.path.join(SHIP, 'VarNames.tra'), 'w', newline='\r\n') as f:
        for old, new in RENAMED.items():
            f.write('%s=%s\n' % (old, new))
    for name, lines in (('Standard.gst', screen()), ('Standard.gpt', printout()),
                        ('Standard.gxt', export(plant, lc, params))):
        with open(os.path.join(SHIP, name), 'w', newline='\r\n') as f:
            f.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
