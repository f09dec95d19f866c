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

# Groups of the results sheet: (title, wizard page, rows).
# Row: (label, expression, unit, decimals, required expression or None, rule)
#   rule 'ge': the actual value must not be below the required one,
#   rule 'le': it must not be above the permissible one.
# An expression is a load-case field (read in the shown load case) or a plant field.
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
        ('Nitrate nitrogen to be denitrified S<sub>NO3,D</sub>', 'SNO3d', 'mg/l', 1, None, None),
        ('Nitrate that can be denitrified S<sub>NO3,D,max</sub>', 'SNO3dmax', 'mg/l', 1, None, None),
        ('Nitrate nitrogen in the effluent S<sub>NO3,EST</sub>', 'SNO3an', 'mg/l', 1, '_SNO3an', 'le'),
        ('Denitrification share V<sub>D</sub>/V<sub>AT</sub>', 'VdV*100', '%', 1, None, None),
        ('Recirculation ratio RC', 'RF*100', '%', 0, '_RF*100', 'ge'),
        ('External carbon to be dosed S<sub>COD,dos</sub>', 'SCSBdos', 'mg/l', 1, None, None),
    ]),
    ('Phosphorus removal', 13, [
        ('Phosphorus incorporated, normal uptake X<sub>P,BM</sub>', 'XPBM', 'mg/l', 2, None, None),
        ('Phosphorus incorporated, enhanced uptake X<sub>P,BioP</sub>', 'XPBIOP', 'mg/l', 2, None, None),
        ('Phosphorus to be precipitated X<sub>P,Prec</sub>', 'XPF', 'mg/l', 2, None, None),
        ('Phosphorus in the effluent S<sub>P,EST</sub>', 'SPO4an', 'mg/l', 2, '_SPO4an', 'le'),
        ('Dosing factor of the precipitant &beta;', 'Beta', '-', 2, None, None),
        ('Demand of precipitant metal', 'FM', 'mg/l', 2, None, None),
    ]),
    ('Sludge age, sludge production and volume', 14, [
        ('Sludge age t<sub>SS</sub>', 'TTS', 'd', 1, '_TTS', 'ge'),
        ('Nitrification safety factor SF', 'SF', '-', 2, '_SF', 'ge'),
        ('Suspended solids in the tank SS<sub>AT</sub>', 'TSBB', 'kg/m3', 2, None, None),
        ('Volume of the activated sludge tank V<sub>AT</sub>', 'VBB', 'm3', 0, '_VBB', 'ge'),
        ('Sludge mass, carbon removal', 'MH', 'kg', 0, '_MH', None),
        ('Sludge mass, external carbon', 'MX', 'kg', 0, '_MX', None),
        ('Sludge mass, inert and inorganic solids', 'MI', 'kg', 0, '_MI', None),
        ('Sludge mass, biological phosphorus removal', 'MP', 'kg', 0, '_MP', None),
        ('Sludge mass, precipitation', 'MF', 'kg', 0, '_MF', None),
    ]),
    ('Oxygen demand', 18, [
        ('Carbon removal, BOD basis OU<sub>d,C</sub>', 'OVcb', 'kg/d', 0, None, None),
        ('Carbon removal, COD basis OU<sub>d,C,COD</sub>', 'OVcc', 'kg/d', 0, None, None),
        ('Nitrification OU<sub>d,N</sub>', 'OVn', 'kg/d', 0, None, None),
        ('Denitrification OU<sub>d,D</sub>', 'OVd', 'kg/d', 0, None, None),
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
    ('Return sludge ratio RS', 'RV', '-', 2, '_RV', 'le'),
    ('Return sludge flow Q<sub>RS</sub>', 'QRS', 'm3/h', 0, None, None),
    ('Solids in the settling tank inflow SS<sub>EAT</sub>', 'TSZN', 'kg/m3', 2, '_TSZN', 'le'),
    ('Surface area of all tanks A<sub>ST</sub>', 'ANB', 'm2', 0, '_ANB', 'ge'),
    ('Surface overflow rate q<sub>A</sub>', 'qA', 'm/h', 2, '_qA', 'le'),
    ('Sludge volume surface loading rate q<sub>SV</sub>', 'qSV', 'l/(m2h)', 0, '_qSV', 'le'),
    ('Clear water zone h<sub>1</sub>', 'H1', 'm', 2, None, None),
    ('Separation and return flow zone h<sub>2</sub>', 'H2', 'm', 2, None, None),
    ('Storage zone h<sub>3</sub>', 'H3', 'm', 2, None, None),
    ('Thickening and sludge removal zone h<sub>4</sub>', 'H4', 'm', 2, None, None),
    ('Total depth h<sub>tot</sub>', 'HNB', 'm', 2, '_HNB', 'ge'),
    ('Volume of the settling tanks', 'VNB', 'm3', 0, None, None),
]
SETTLING_ROUND = [('Tank diameter D', 'dNB', 'm', 2, '_dNB', 'ge')]
SETTLING_RECT = [('Tank length L', 'lNB', 'm', 2, '_lNB', 'ge'),
                 ('Tank width at the inlet W', 'bNB', 'm', 2, None, None)]
SCRAPER = [('Sludge removal flow of the scraper Q<sub>SR</sub>', 'Qsr', 'm3/h', 1, '_QSR', 'ge')]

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


def qualify(expr, row):
    """The expression with every load-case field read in `row` (None: the shown load case)."""
    if row is None:
        return expr
    return re.sub(r'([A-Za-z_][A-Za-z0-9_]*)',
                  lambda m: m.group(1) if m.group(1) in PLANT else m.group(1) + '#' + str(row), expr)


def cell(expr, dec, row):
    return '|%s,1,%d|' % (qualify(expr, row), dec)


def req_cells(req, rule, expr, dec, row):
    """The required value and whether the actual one keeps it, or two empty cells."""
    if not req:
        return '<td></td><td></td>'
    r = cell(req, dec, row)
    if not rule:
        return '<td class="num">%s</td><td></td>' % r
    a, b = qualify(expr, row), qualify(req, row)
    if rule == 'ge':
        ok, bad = '%s.ge.%s' % (a, b), '%s.lt.%s' % (a, b)
    else:
        ok, bad = '%s.le.%s' % (a, b), '%s.gt.%s' % (a, b)
    mark = '$?%s:<span class="good">kept</span>$$?%s:<span class="bad">not kept</span>$' % (ok, bad)
    return '<td class="num">%s</td><td>%s</td>' % (r, mark)


def group_table(rows, row):
    out = ['<table class="res" border="0" cellspacing="0">',
           '<tr><th>Value</th><th>Actual</th><th>Unit</th><th>Required / permissible</th><th></th></tr>']
    for label, expr, unit, dec, req, rule in rows:
        out.append('<tr><td>%s</td><td class="num">%s</td><td>%s</td>%s</tr>' % (
            label, cell(expr, dec, row), UNITS[unit], req_cells(req, rule, expr, dec, row)))
    out.append('</table>')
    return out


PLANT = set()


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
    out.append('$?RT.gt.0:')
    out.append(scraper_heading)
    out += group_table(SCRAPER, None)
    out.append('$')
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
    PLANT.update(n for n, _ in plant)
    PLANT.difference_update({'ID'})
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
