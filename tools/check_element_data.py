#!/usr/bin/python3
"""Checks the numbers of chempad's element topics against Debian's reference data.

    check_element_data.py [--elements ELEMENTS.XML] SOURCE...

Every topic with a line "Liczba atomowa:" is an element topic. Each must carry the same
data lines in the same order, and each number must agree with the reference within the
rounding it is written with: atomic number, mass, configuration, melting and boiling
points, electronegativity, ionisation energy, electron affinity and van der Waals radius
(Kalzium's element data), density and covalent radius (python3-periodictable); the state
at 20 °C must follow from the melting and boiling points. A value the reference lacks must
read "brak danych" (or "nie wyznaczono" for electronegativity), and the reverse.

The group line gives the element's group, period and family, as its atomic number places
it. The oxidation states other than 0 must be among Kalzium's where it lists them (or be
named below with the compound that shows them). The name line must explain the symbol
(name the Latin word it comes from) and, where the Polish name has another root, the
Polish name ("polska nazwa ...").
"""
import collections
import re
import sys
import xml.etree.ElementTree as ET

import periodictable

KALZIUM = '/usr/share/libkdeedu/data/elements.xml'
CML = '{http://www.xml-cml.org/schema}'
EV_IN_KJ_PER_MOL = 96.4853
ROOM_KELVIN = 293.15

# The data lines of every element topic, in this order, after the name line.
LAYOUT = [
    'Liczba atomowa', 'Grupa', 'Konfiguracja elektronowa', 'Stopnie utlenienia',
    'Elektroujemność (Pauling)', 'Energia jonizacji', 'Powinowactwo elektronowe',
    'Promień atomowy (kowalencyjny)', 'Promień van der Waalsa', 'Stan skupienia (20 °C)', 'Temperatura topnienia', 'Temperatura wrzenia', 'Gęstość',
    'Nazwa',
]
# Section labels of the prose below the data; the old ones are refused.
SECTIONS = {'Wygląd', 'Odmiany', 'Występowanie', 'Otrzymywanie', 'Odkrycie', 'Właściwości',
            'Izotopy', 'Związki', 'W organizmie', 'Zastosowania', 'Bezpieczeństwo'}
REFUSED = {'Zastosowanie', 'Uwaga', 'Stan (20 °C)', 'Ważne związki', 'Typowe związki',
           'Stan skupienia', 'Stopień utlenienia'}

# Where the texts knowingly differ from the reference, and why.
OVERRIDES = {
    # periodictable gives 0.122; liquid helium at its boiling point (4.2 K) is 0.125 g/cm3.
    ('He', 'density'): 0.125,
}
# States the texts give beyond Kalzium's lists, each shown by a well-known compound.
EXTRA_STATES = {
    'N': {1},   # N2O
    'Ti': {2},  # TiO, TiCl2
    'Ge': {2},  # GeO, GeCl2
    'Tc': {4},  # TcO2
    'Xe': {8},  # XeO4
}
# States seen in experiments on single atoms, where Kalzium lists none: RfCl4, DbCl5,
# SgO2Cl2, BhO3Cl, HsO4.
OBSERVED_STATES = {'Rf': {4}, 'Db': {5}, 'Sg': {6}, 'Bh': {7}, 'Hs': {8}}
# Kalzium's stand-ins rather than measurements: 0.5 eV for every lanthanide after
# lanthanum, and 2 Å for the van der Waals radius of most elements from polonium on.
PLACEHOLDER_AFFINITY = (0.5, range(58, 72))
PLACEHOLDER_VDW = (2.0, range(84, 119))
# The families of the groups; the f-block rows have their own.
FAMILIES = {1: 'litowce', 2: 'berylowce', 3: 'skandowce', 4: 'tytanowce', 5: 'wanadowce',
            6: 'chromowce', 7: 'manganowce', 8: 'żelazowce', 9: 'kobaltowce', 10: 'niklowce',
            11: 'miedziowce', 12: 'cynkowce', 13: 'borowce', 14: 'węglowce', 15: 'azotowce',
            16: 'tlenowce', 17: 'fluorowce', 18: 'gazy szlachetne'}
HYDROGEN_FAMILY = 'wodór nie jest litowcem'
ROMAN = {'I': 1, 'II': 2, 'III': 3, 'IV': 4, 'V': 5, 'VI': 6, 'VII': 7, 'VIII': 8}
# Symbols the table writes the old way.
OLD_SYMBOLS = {'J': 'I', 'Lw': 'Lr', 'Unq': 'Rf', 'Unp': 'Db', 'Unh': 'Sg', 'Uns': 'Bh', 'Uno': 'Hs',
               'Une': 'Mt', 'Unn': 'Ds'}


def read_kalzium(path):
    elements = {}
    for atom in ET.parse(path).getroot().iter(CML + 'atom'):
        fields = {}
        for item in atom:
            name = item.get('dictRef', '')[3:]
            fields[name] = item.get('value') if item.tag == CML + 'label' else item.text
        if fields.get('symbol') and fields.get('atomicNumber') not in (None, '0'):
            elements[fields['symbol']] = fields
    return elements


def number(text):
    """The first number of the text as (value, decimals); None when there is none."""
    found = re.search(r'-?\d+(?:,\d+)?', text)
    if not found:
        return None
    digits = found.group(0)
    decimals = len(digits.split(',')[1]) if ',' in digits else 0
    return float(digits.replace(',', '.')), decimals


def agrees(shown, reference, slack=0.0):
    value, decimals = shown
    return abs(value - reference) <= 0.5 * 10 ** -decimals + slack + 1e-9


class Checker:
    def __init__(self, kalzium):
        self.kalzium = kalzium
        self.errors = []
        self.counts = collections.Counter()  # values compared, by kind
        self.topics = 0
        self.numbers = set()

    def fail(self, where, message):
        self.errors.append('%s: %s' % (where, message))

    def compare(self, where, what, text, reference, slack=0.0, missing='brak danych'):
        """One number of a data line against the reference (None: the reference has none)."""
        self.counts[what] += 1
        if reference is None:
            if missing not in text:
                self.fail(where, '%s: the reference has no value, the text says "%s"' %
                          (what, text.strip()))
            return
        shown = number(text)
        if shown is None:
            self.fail(where, '%s: no number in "%s"; the reference gives %g' %
                      (what, text.strip(), reference))
        elif not agrees(shown, reference, slack):
            self.fail(where, '%s: the text gives %s, the reference %g' %
                      (what, text.strip(), reference))

    def check_topic(self, where, heading, lines):
        self.topics += 1
        symbols = re.findall(r'\(([A-Z][a-z]{0,2})[,)]', lines[0])
        symbol = next((OLD_SYMBOLS.get(s, s) for s in symbols
                       if OLD_SYMBOLS.get(s, s) in self.kalzium), None)
        if symbol is None:
            self.fail(where, 'no known element symbol in "%s"' % lines[0].strip())
            return
        ref = self.kalzium[symbol]
        z = int(ref['atomicNumber'])
        if z in self.numbers:
            self.fail(where, 'a second topic of element %d' % z)
        self.numbers.add(z)
        data = {}
        order = []
        for line in lines[1:]:
            if line.strip() == '':
                break
            if line.startswith('   '):
                continue
            label = next((l for l in LAYOUT if line.startswith(' ' + l)), None)
            if label is None:
                if not order or order[-1] != 'Nazwa':
                    self.fail(where, 'line "%s" is not a data line of the layout' % line.strip())
                continue
            order.append(label)
            data[label] = line[len(label) + 1:].lstrip(': ')
        if order != LAYOUT:
            self.fail(where, '%s: the data lines are %s, the layout is %s' %
                      (heading, order, LAYOUT))
            return
        self.check_values(where, symbol, ref, data)
        self.check_name(where, lines)
        self.check_sections(where, lines)

    def check_values(self, where, symbol, ref, data):
        def kalzium_value(name):
            value = ref.get(name)
            return float(value) if value not in (None, '') and float(value) != 0 else None

        z = int(ref['atomicNumber'])
        head = data['Liczba atomowa']
        self.compare(where, 'atomic number', head, z)
        mass_text = head.split('Masa atomowa:')[1] if 'Masa atomowa:' in head else ''
        mass = float(ref['mass'])
        if '(' in mass_text:
            # A mass number of the longest-lived isotope, as the reference gives it.
            self.compare(where, 'mass number', mass_text, round(mass))
        else:
            self.compare(where, 'atomic mass', mass_text, mass)
        self.counts['configuration'] += 1
        configuration = data['Konfiguracja elektronowa'].split()
        if configuration != ref['electronicConfiguration'].split():
            self.fail(where, 'configuration %s, the reference %s' %
                      (' '.join(configuration), ref['electronicConfiguration']))
        self.check_states(where, symbol, ref, data['Stopnie utlenienia'])
        self.check_group(where, z, int(ref['period']), data['Grupa'])
        for label, field in (('Temperatura topnienia', 'meltingpoint'),
                             ('Temperatura wrzenia', 'boilingpoint')):
            kelvin = kalzium_value(field)
            self.compare(where, label, data[label],
                         None if kelvin is None else kelvin - 273.15)
        self.check_state(where, data['Stan skupienia (20 °C)'], kalzium_value('meltingpoint'),
                         kalzium_value('boilingpoint'))
        self.compare(where, 'electronegativity', data['Elektroujemność (Pauling)'],
                     kalzium_value('electronegativityPauling'), missing='nie wyznaczono')
        ionisation = kalzium_value('ionization')
        energy = data['Energia jonizacji']
        self.compare(where, 'ionisation energy (kJ/mol)', energy,
                     None if ionisation is None else ionisation * EV_IN_KJ_PER_MOL, slack=0.01)
        if ionisation is not None:
            in_ev = re.search(r'\(([\d,]+) eV\)', energy)
            self.compare(where, 'ionisation energy (eV)', in_ev.group(1) if in_ev else '',
                         ionisation)
        element = periodictable.elements[z]
        density = OVERRIDES.get((symbol, 'density'), element.density)
        # "Gęstość (ciecz, -253 °C): 0,0708 g/cm3": the number after the condition.
        density_text = re.sub(r'^\([^)]*\):', '', data['Gęstość'])
        self.compare(where, 'density', density_text, density)
        radius = element.covalent_radius
        self.compare(where, 'covalent radius (pm)', data['Promień atomowy (kowalencyjny)'],
                     None if radius is None else radius * 100)
        self.check_affinity(where, z, kalzium_value('electronAffinity'), ref.get('electronAffinity'),
                            data['Powinowactwo elektronowe'])
        vdw = kalzium_value('radiusVDW')
        if vdw == PLACEHOLDER_VDW[0] and z in PLACEHOLDER_VDW[1]:
            vdw = None
        self.compare(where, 'van der Waals radius (pm)', data['Promień van der Waalsa'],
                     None if vdw is None else vdw * 100)

    def check_affinity(self, where, z, value, listed, text):
        """Kalzium writes 0 for an anion that is not bound; the text says so in words."""
        if value == PLACEHOLDER_AFFINITY[0] and z in PLACEHOLDER_AFFINITY[1]:
            value = None
        if listed is not None and float(listed) <= 0:
            self.counts['electron affinity (kJ/mol)'] += 1
            if 'bliskie zera lub ujemne' not in text:
                self.fail(where, 'electron affinity: Kalzium gives %s eV (no bound anion), the '
                          'text says "%s"' % (listed, text.strip()))
            return
        self.compare(where, 'electron affinity (kJ/mol)', text,
                     None if value is None else value * EV_IN_KJ_PER_MOL, slack=0.01)
        if value is not None:
            in_ev = re.search(r'\(([\d,]+) eV\)', text)
            self.compare(where, 'electron affinity (eV)', in_ev.group(1) if in_ev else '', value)

    def check_states(self, where, symbol, ref, text):
        """The states as a set of numbers; 'od +I do +V' gives every state between."""
        if re.search(r'[+-]\d', text):
            self.fail(where, 'oxidation states in Arabic numerals: "%s"' % text.strip())
            return
        states = set()
        for low, high in re.findall(r'([+-][IVX]+) do ([+-][IVX]+)', text):
            a, b = sorted((roman(low), roman(high)))
            states.update(range(a, b + 1))
        states.update(roman(s) for s in re.findall(r'[+-][IVX]+\b', text))
        states.discard(0)
        if ref.get('oxidation'):
            reference = {int(v) for v in ref['oxidation'].split(',')} - {0}
            source = 'Kalzium'
        elif symbol in OBSERVED_STATES:
            reference = OBSERVED_STATES[symbol]
            source = 'the experiments'
            if 'przewidywan' in text:
                self.fail(where, 'oxidation states: "%s" calls observed states predicted' %
                          text.strip())
        else:
            return
        self.counts['oxidation states'] += 1
        allowed = reference | EXTRA_STATES.get(symbol, set())
        if not states:
            self.fail(where, 'oxidation states: none in "%s"' % text.strip())
        elif not states <= allowed:
            self.fail(where, 'oxidation states: %s not among %s\'s %s' %
                      (sorted(states - allowed), source, sorted(reference)))

    def check_group(self, where, z, period, text):
        """'Grupa 8 (VIIIB, żelazowce), okres 4, ...' against the place of the element."""
        self.counts['group and family'] += 1
        found = re.match(r'(\d+) \([IVXAB]+[,;] ([^)]*)\), okres (\d+)', text)
        if not found:
            self.fail(where, 'group line "%s" names no family' % text.strip())
            return
        group = iupac_group(z)
        family = (HYDROGEN_FAMILY if z == 1 else 'lantanowce' if 57 <= z <= 71 else
                  'aktynowce' if 89 <= z <= 103 else FAMILIES[group])
        shown = (int(found.group(1)), found.group(2), int(found.group(3)))
        if shown != (group, family, period):
            self.fail(where, 'group line: group %d, "%s", period %d; element %d is in group %d, '
                      '"%s", period %d' % (shown + (z, group, family, period)))

    def check_name(self, where, lines):
        """The name line explains the symbol and, where it has another root, the Polish name."""
        self.counts['name origin'] += 1
        head = lines[0].strip()
        polish = head.split()[0]
        latin = re.search(r'łac\. (\S+)', head)
        latin = latin.group(1) if latin else polish
        start = next(i for i, line in enumerate(lines) if line.startswith(' Nazwa'))
        paragraph = []
        for line in lines[start:]:
            if not line.strip():
                break
            paragraph.append(line.strip())
        paragraph = ' '.join(paragraph)
        if folded(latin)[:3] not in folded(paragraph):
            self.fail(where, 'name: "%s" does not say where the symbol comes from (%s)' %
                      (paragraph, latin))
        if folded(polish)[:2] != folded(latin)[:2] and 'polska nazwa' not in paragraph:
            self.fail(where, 'name: "%s" explains %s, not the Polish name %s' %
                      (paragraph, latin, polish))

    def check_state(self, where, text, melting, boiling):
        """The state at 20 °C as the melting and boiling points give it."""
        self.counts['state at 20 °C'] += 1
        if melting is None:
            expected = 'nieznany'
        elif melting > ROOM_KELVIN:
            expected = 'ciało stałe'
        elif boiling is not None and boiling < ROOM_KELVIN:
            expected = 'gaz'
        else:
            expected = 'ciecz'
        if not text.startswith(expected):
            self.fail(where, 'state at 20 °C: the text says "%s", the melting and boiling '
                      'points give "%s"' % (text.strip(), expected))

    def check_sections(self, where, lines):
        after_blank = False
        for line in lines:
            if after_blank and line.strip():
                label = re.match(r' ([^:]{1,30}):', line)
                if label and label.group(1) in REFUSED:
                    self.fail(where, 'old section label "%s"' % label.group(1))
            after_blank = line.strip() == ''
            if line.startswith(' Uwaga!'):
                self.fail(where, '"Uwaga!" paragraph; the label is "Bezpieczeństwo:"')


def roman(text):
    return (-1 if text[0] == '-' else 1) * ROMAN[text[1:]]


def iupac_group(z):
    """The group of an element, 1-18; the lanthanides and actinides are in group 3."""
    if z <= 2:
        return 1 if z == 1 else 18
    for start, length in ((3, 8), (11, 8), (19, 18), (37, 18), (55, 32), (87, 32)):
        if z < start + length:
            i = z - start
            if length == 8:
                return i + 1 if i < 2 else i + 11
            if length == 18:
                return i + 1
            return i + 1 if i < 2 else 3 if i <= 16 else i - 13
    raise ValueError(z)


# Spellings that sound alike in Polish and in Latin or Greek read as one root.
FOLDS = [('ą', 'a'), ('ć', 'c'), ('ę', 'e'), ('ł', 'l'), ('ń', 'n'), ('ó', 'o'), ('ś', 's'),
         ('ź', 'z'), ('ż', 'z'), ('ph', 'f'), ('th', 't'), ('rh', 'r'), ('ae', 'e'), ('ck', 'k'),
         ('x', 'ks'), ('c', 'k'), ('v', 'w'), ('y', 'i'), ('j', 'i')]


def folded(text):
    text = text.lower()
    for a, b in FOLDS:
        text = text.replace(a, b)
    return text


def topics_of(path):
    """(where, heading, lines) of every element topic of a source."""
    found = []
    with open(path, encoding='utf-8') as source:
        current = None
        for number_, line in enumerate(source.read().split('\n'), 1):
            if line.startswith('= '):
                current = ['%s:%d' % (path, number_), line[2:], []]
                found.append(current)
            elif current and not line.startswith('#'):
                current[2].append(line)
    return [t for t in found if any(l.startswith(' Liczba atomowa:') for l in t[2])]


def main(argv):
    kalzium_path = KALZIUM
    sources = []
    arguments = iter(argv)
    for argument in arguments:
        if argument == '--elements':
            kalzium_path = next(arguments, '')
        else:
            sources.append(argument)
    if not sources:
        print(__doc__, file=sys.stderr)
        return 2
    checker = Checker(read_kalzium(kalzium_path))
    for path in sources:
        for where, heading, lines in topics_of(path):
            checker.check_topic(where, heading, lines)
    for error in checker.errors:
        print('check_element_data: error: ' + error)
    for kind, count in sorted(checker.counts.items()):
        print('check_element_data: %5d %s' % (count, kind))
    print('check_element_data: %d element topics, %d values compared, %d errors' %
          (checker.topics, sum(checker.counts.values()), len(checker.errors)))
    return 1 if checker.errors else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
