"""One journey through the wizard with real keys while the screen reader Orca listens: after each
press, what Orca must have said, in the order given. Orca's own words (roles, states) are English;
the program's come from the language file of the run (ROTA_LANGUAGE). With ROTA_LANGUAGE_WINDOW=1
the run starts in the language window, where the language is chosen with the keys of the rows that
only such a run has.

ROTA_ORCA_KEEP_GOING=1 reports a row that fails and goes on with the next, to see everything Orca
says on the way (the run still fails)."""
import os
import re
import subprocess
import sys
import time

LOG = os.environ['ORCA_LOG']
LANGUAGE = os.environ['ROTA_LANGUAGE']
LANGUAGE_WINDOW = os.environ.get('ROTA_LANGUAGE_WINDOW') == '1'
KEEP_GOING = os.environ.get('ROTA_ORCA_KEEP_GOING') == '1'

NOT_CHECKED = r'^not selected radio button'
CHECKED = r'^selected radio button'


class Once:
    """An utterance that must come, and only once among all Orca says after the keys."""

    def __init__(self, pattern):
        self.pattern = pattern


class Never:
    """Nothing Orca says after the keys may match."""

    def __init__(self, pattern):
        self.pattern = pattern


# A key entry starting with '=' types the text after it.
# What happens, the keys pressed, then what Orca says: with Deutsch.lng, with English.lng; None for
# a row the run does not have. Each entry a regular expression that one utterance must contain, in
# this order (several may match one utterance).
START = [
    ('the language window opens on the first language, its question read as the window\'s text', [],
     None,
     [r'^Configuration Tool dialog', r'Please select your language', r'^Deutsch combo box']),
    ('Down speaks the next language', ['Down'],
     None,
     [r'^English combo box']),
    ('OK: the main window opens and its welcome step is announced, in the chosen language', ['Return'],
     None,
     [r'^Zuduzivozozevidadu Rotary Evaporator frame', r'^Welcome panel', r'^Welcome to the']),
    ('the window opens, then its welcome step is announced', [],
     [r'^Zuduzivozozevidadu Rotationsverdampfer frame', r'^Willkommen panel', r'^Herzlich willkommen bei der'],
     None),
]

JOURNEY = [
    ('Next announces the advantages step: caption and lead', ['Return'],
     [r'^Vorteile panel', r'^Alle Solvix-Modelle weisen diese Vorteile auf'],
     [r'^Advantages panel', r'^All Solvix models share these advantages']),
    ('flat review reads the whole window, its bullets too', ['KP_Add KP_Add'],
     [r'^Vorteile$', r'Heizbadkabel erfüllt die hohe Schutzklasse'],
     [r'^Advantages$', r'heating bath cable meets the high protection class']),
    ('the question step: caption, lead, then the first question, once, and its first answer', ['Return'],
     [r'^Basisgerät panel', r'^Es werden Ihnen im Folgenden einige Fragen gestellt',
      Once(r'Wünschen Sie eine digitale Anzeige'), r'^Ja\.', NOT_CHECKED],
     [r'^Base unit panel', r'^The following questions will help us',
      Once(r'Would you like a digital display'), r'^Yes\.', NOT_CHECKED]),
    ('"Ja" asks the second question, shown only now', ['space'],
     [r'^selected$'],
     [r'^selected$']),
    ('Tab reaches it: the question, once, then its first answer', ['Tab'],
     [Once(r'Möchten Sie Ihr Destillationsvakuum regeln\?'), r'^Ja\.', NOT_CHECKED],
     [Once(r'Would you like to control your distillation vacuum\?'), r'^Yes\.', NOT_CHECKED]),
    ('within the group the next answer, its state, without the question again', ['Right'],
     [r'^Nein\.', NOT_CHECKED, Never(r'regeln\?')],
     [r'^No\.', NOT_CHECKED, Never(r'vacuum\?')]),
    ('the answer decides: the model step, with the recommended model', ['space'],
     [r'^Basisgerät panel', r'^Folgendes Grundmodell entspricht Ihren Anforderungen', r'^Lumbra: Das Standardsystem'],
     [r'^Base unit panel', r'^The following base model meets your requirements', r'^Lumbra: the standard system']),
    ('Tab enters the model group at its checked box, not at its first', ['Tab'],
     [r'^Lumbra: Das Standardsystem', CHECKED],
     [r'^Lumbra: the standard system', CHECKED]),
    ('the details button', ['Tab'],
     [r'^Details anzeigen push button'],
     [r'^Show details push button']),
    ('on to the window buttons', ['Tab'],
     [r'^Abbrechen push button'],
     [r'^Cancel push button']),
    ('', ['Tab'],
     [r'^<< Zurück push button'],
     [r'^<< Back push button']),
    ('', ['Tab'],
     [r'^Weiter >> push button'],
     [r'^Next >> push button']),
    ('the details window: its title, then its text named by the title, at its first line',
     ['shift+Tab shift+Tab shift+Tab', 'space'],
     [r'^Beschreibung zu Solvix Lumbra dialog', r'^Beschreibung zu Solvix Lumbra read only text',
      r'^- Einstellung aller Prozessparameter'],
     [r'^About the Solvix Lumbra dialog', r'^About the Solvix Lumbra read only text',
      r'^- All process parameters are set']),
    ('Down reads it line by line, past the empty line between two', ['Down', 'Down'],
     [r'^- Ablesen der Parameter'],
     [r'^- The parameters can be read']),
    ('the window closes; the focus goes where the step puts it', ['Return'],
     [r'^Zuduzivozozevidadu Rotationsverdampfer frame', r'^Weiter >> push button'],
     [r'^Zuduzivozozevidadu Rotary Evaporator frame', r'^Next >> push button']),
    ('the lift step, with the lift it offers', ['Return'],
     [r'^Basisgerät panel', r'Hand- oder Motorlift', r'^Motorlift'],
     [r'^Base unit panel', r'hand lift or a motor lift', r'^Motor lift']),
    ('flat review: the lift question, the named animation, the sample note', ['KP_Add KP_Add'],
     [r'Hand- oder Motorlift', r'^Motorlift$', r'Beispielkonfiguration'],
     [r'hand lift or a motor lift', r'^Motor lift$', r'sample configuration']),
    ('the glass questions', ['Return'],
     [r'^Glassatz panel', r'^Mit den folgenden Fragen', Once(r'Trockeneis'), r'^Ja\.', NOT_CHECKED],
     [r'^Glassware set panel', r'^The following questions will help us find the glassware set',
      Once(r'dry ice'), r'^Yes\.', NOT_CHECKED]),
    ('"Nein" to the first asks the next', ['Right', 'space'],
     [r'^selected$'],
     [r'^selected$']),
    ('Tab enters the next question at its first answer, whatever the last answer was', ['Tab'],
     [r'\?', r'^Ja\.', NOT_CHECKED],
     [r'\?', r'^Yes\.', NOT_CHECKED]),
    ('"Nein" decides: the glass set, with the recommended set', ['Right', 'space'],
     [r'^Glassatz panel', r'^Wir empfehlen Ihnen folgenden Glassatz', r'^Glassatz Q\d'],
     [r'^Glassware set panel', r'^We recommend the following glassware set', r'^Glassware set Q\d']),
    ('the coating, with the choice', ['Return'],
     [r'^Glassatz panel', r'Kunststoffbeschichtung', r'Glassatz (un)?beschichtet'],
     [r'^Glassware set panel', r'plastic coating', r'(Coated|Uncoated) glassware set']),
    ('the protection accessories, with the recommended ones', ['Return'],
     [r'^Zubehör panel', r'^Wir empfehlen Ihnen folgendes Zubehör', r'Schutzhaube'],
     [r'^Accessories panel', r'^We recommend the following accessories', r'Protective hood']),
    ('the shield is offered, unchecked', ['Tab'],
     [r'^Schutzschild check box not checked'],
     [r'^Protective shield check box not checked']),
    ('and chosen', ['space'],
     [r'^checked'],
     [r'^checked']),
    ('the ground joint, with the joint', ['Return'],
     [r'^Glasschliff panel', r'Schliff NS 29/32', r'^Standardschliff NS 29/32'],
     [r'^Ground joint panel', r'NS 29/32', r'^Standard joint NS 29/32']),
    ('the base summary, known by its title, with every line once', ['Return'],
     [r'^Sie haben bisher folgende Konfiguration ausgewählt:? panel',
      r'^Solvix Lumbra \(ML\), mit Glassatz Q\d.*, Standardschliff NS 29/32, Schutzschild, Schutzhaube\.',
      Once(r'Standardschliff NS 29/32')],
     [r'^You have chosen the following configuration so far:? panel',
      r'^Solvix Lumbra \(motor lift\), with glassware set Q\d.*, Standard joint NS 29/32, Protective shield, '
      r'Protective hood\.', Once(r'Standard joint NS 29/32')]),
    ('the vacuum question, with its answer', ['Return'],
     [r'^Vakuumzubehör panel', r'^Möchten Sie zusätzlich noch Vakuum konfigurieren', r'^Ja'],
     [r'^Vacuum accessories panel', r'^Would you also like to configure a vacuum system', r'^Yes']),
    ('the vacuum source', ['Return'],
     [r'^Vakuumzubehör panel', r'^Ist bereits eine Vakuumquelle vorhanden', r'^Ja'],
     [r'^Vacuum accessories panel', r'^Do you already have a vacuum source', r'^Yes']),
    ('no source: the pump step, with the recommended pump', ['Tab Tab', 'Down', 'Return'],
     [r'^Vakuumzubehör panel', r'^Wir empfehlen Ihnen für Ihren Solvix Lumbra folgende Vakuumpumpe',
      r'^Pumora valve control - Hohe Saugleistung'],
     [r'^Vacuum accessories panel', r'^For your Solvix Lumbra we recommend the following vacuum pump',
      r'^Pumora valve control - high pumping speed']),
    ('each pump says that it excludes the other', ['Tab Tab'],
     [r'^Pumora valve control - Hohe Saugleistung check box checked',
      r'^Schließt Pumora valve tec - Preisgünstige Variante aus'],
     [r'^Pumora valve control - high pumping speed check box checked',
      r'^Excludes Pumora valve tec - economical version']),
    ('the pump\'s accessories, with the recommended one', ['Return'],
     [r'^Vakuumzubehör panel', r'^Für Ihre Pumora valve control können wir Ihnen folgendes Zubehör anbieten',
      r"^Vakuumventil mit Woulff'scher Flasche"],
     [r'^Vacuum accessories panel', r'^For your Pumora valve control we can offer you the following accessories',
      r'^Vacuum valve with Woulff bottle']),
    ('the cooler, with the same title, told apart by what it offers', ['Return'],
     [r'^Vakuumzubehör panel', r'^Für Ihre Pumora valve control können wir Ihnen folgendes Zubehör anbieten',
      r'^Kondensatkühler'],
     [r'^Vacuum accessories panel', r'^For your Pumora valve control we can offer you the following accessories',
      r'^Condensate cooler']),
    ('the vacuum summary', ['Return'],
     [r'^Vakuumzubehör panel', r'^Sie haben bisher folgende Konfiguration ausgewählt', r'^Solvix Lumbra \(ML\), '],
     [r'^Vacuum accessories panel', r'^You have chosen the following configuration so far',
      r'^Solvix Lumbra \(motor lift\), ']),
    ('additional glass, with what it offers', ['Return'],
     [r'^Glaskolben panel', r'Benötigen Sie darüber hinaus noch zusätzliches Glas',
      r'^Zur Auswahl: Verdampferkolben, Pulverkolben'],
     [r'^Glass flasks panel', r'Do you need any additional glassware', r'^To choose from: Evaporating flasks']),
    ('a kind of glass chosen', ['Tab Tab', 'space'],
     [r'^Verdampferkolben check box not checked', r'^checked'],
     [r'^Evaporating flasks check box not checked', r'^checked']),
    ('its quantities: caption and lead, without the hint for the mouse', ['Return'],
     [r'^Glaskolben panel', r'Anzahl der benötigten Verdampferkolben', Never(r'Maustaste')],
     [r'^Glass flasks panel', r'how many evaporating flasks you need', Never(r'mouse button')]),
    ('the chillers, with what they offer', ['Return'],
     [r'^Umlaufkühler panel', r'^Zur Auswahl: Frigon, Frigon mini'],
     [r'^Circulation chiller panel', r'^To choose from: Frigon, Frigon mini']),
    ('further accessories, with the recommended ones', ['Return'],
     [r'^Zubehör panel', r'^Wir empfehlen Ihnen folgendes Zubehör', r'^Schlauchset'],
     [r'^Accessories panel', r'^We recommend the following accessories', r'^Hose set']),
    ('the selection list, named in the language, at its first row', ['Tab', 'space'],
     [r'^Ihre Auswahl dialog', r'^Ihre Auswahl tree', r'Solvix Lumbra'],
     [r'^Your selection dialog', r'^Your selection tree', r'Solvix Lumbra']),
    ('it closes; the focus goes where the step puts it', ['Return'],
     [r'^Weiter >> push button'],
     [r'^Next >> push button']),
    ('the contact form: caption, lead, then the first edit box with its label, mandatory', ['Return'],
     [r'^Kontaktformular panel', r'^Bitte senden Sie uns Ihre Anfrage zu', r'^Firma:? text', r'^Pflichtfeld'],
     [r'^Contact form panel', r'^Please send us your inquiry', r'^Company:? text', r'^Required']),
    ('its context menu, Qt\'s own, speaks its items', ['=Labor AG', 'Menu', 'Down'],
     [r'^Rückgängig'],
     [r'^Undo']),
    ('the menu closes', ['Escape'],
     [r'^Firma:? text'],
     [r'^Company:? text']),
    ('the next box, mandatory too', ['Tab'],
     [r'^Abteilung:? text', r'^Pflichtfeld'],
     [r'^Department:? text', r'^Required']),
    ('one that is not', ['Tab'],
     [r'^Vorname:? text', Never(r'Pflichtfeld')],
     [r'^First name:? text', Never(r'Required')]),
]

# An utterance may run over several lines; its voice (or None) follows the closing quote.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(?:None|\{'established')", re.DOTALL)


class Log:
    """Orca's debug log, read as Orca writes it."""

    def __init__(self, path):
        self.file = open(path, encoding='utf-8', errors='replace', newline='')
        self.pending = ''
        self.spoken = []

    def read(self):
        self.pending += self.file.read()
        end = 0
        for found in UTTERANCE.finditer(self.pending):
            self.spoken.append(re.sub(r'\s+', ' ', found.group(1)).strip())
            end = found.end()
        self.pending = self.pending[end:]

    def mark(self):
        self.read()
        return len(self.spoken)


def matched(utterances, expected):
    """True when the expressions match utterances in their order (several may match one), each
    Once expression exactly one of them, and no Never expression any."""
    at = 0
    for entry in expected:
        if isinstance(entry, Never):
            continue
        pattern = entry.pattern if isinstance(entry, Once) else entry
        while at < len(utterances) and not re.search(pattern, utterances[at]):
            at += 1
        if at == len(utterances):
            return False
    return not faults(utterances, expected)


def faults(utterances, expected):
    """What Once and Never expressions find wrong in what was said so far."""
    found = []
    for entry in expected:
        count = sum(1 for said in utterances if re.search(getattr(entry, 'pattern', ''), said))
        if isinstance(entry, Once) and count > 1:
            found.append('said %d times: %s' % (count, entry.pattern))
        if isinstance(entry, Never) and count:
            found.append('said: %s' % entry.pattern)
    return found


def press(keys):
    for key in keys:
        if key.startswith('='):
            subprocess.run(['xdotool', 'type', '--delay', '100', key[1:]], check=True)
        else:
            subprocess.run(['xdotool', 'key', '--delay', '100'] + key.split(), check=True)


def main():
    log = Log(LOG)
    column = {'Deutsch': 2, 'English': 3}[LANGUAGE]
    rows = [row for row in START if row[column] is not None and (row[2] is None) == LANGUAGE_WINDOW] + JOURNEY
    failed = 0
    previous = None
    for number, row in enumerate(rows, 1):
        what, keys, expected = row[0], row[1], row[column]
        start = log.mark()
        # What the last row forbids may also have come after the rest of its speech.
        if previous and faults(log.spoken[previous[0]:start], previous[1]):
            print('FAILED after %d: %s' % (number - 1, '; '.join(faults(log.spoken[previous[0]:start], previous[1]))))
            if not KEEP_GOING:
                return 1
            failed += 1
        previous = (start, expected)
        press(keys)
        # The first screen waits for the program and Orca to find each other. Flat review needs
        # its key twice within Orca's double-press time; a machine too busy for that gets another
        # go.
        patience, tries = (90 if number == 1 else 30), (3 if 'KP_Add KP_Add' in keys else 1)
        end = time.time() + patience
        while not matched(log.spoken[start:], expected):
            wrong = faults(log.spoken[start:], expected)
            if time.time() > end or wrong:
                tries -= 1
                if tries <= 0 or wrong:
                    print('FAILED at %d (%s), keys %s: expected %s%s\nOrca said:\n  %s' % (
                        number, what, keys, [getattr(e, 'pattern', e) for e in expected],
                        ''.join('\n  ' + w for w in wrong), '\n  '.join(log.spoken[start:])), flush=True)
                    if not KEEP_GOING:
                        return 1
                    failed += 1
                    break
                start = log.mark()
                previous = (start, expected)
                press(keys)
                end = time.time() + patience
            time.sleep(0.1)
            log.read()
        else:
            print('%2d %-75s %s' % (number, what or '', ' | '.join(log.spoken[start:])), flush=True)
    log.read()
    if faults(log.spoken[previous[0]:], previous[1]):
        print('FAILED at the end: %s' % '; '.join(faults(log.spoken[previous[0]:], previous[1])))
        failed += 1
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
