"""One journey through the wizard with real keys while the screen reader Orca listens: after each
press, what Orca must have said, in the order given. Orca's own words (roles, states) are English;
the program's come from the language file of the run (ROTA_LANGUAGE)."""
import os
import re
import subprocess
import sys
import time

LOG = os.environ['ORCA_LOG']
LANGUAGE = os.environ['ROTA_LANGUAGE']

NOT_CHECKED = r'^not selected radio button'
CHECKED = r'^selected radio button'

# What happens, the keys pressed, then what Orca says: with Deutsch.lng, with English.lng. Each
# entry a regular expression that one utterance must contain, in this order.
JOURNEY = [
    ('the window opens, then its welcome step is announced', [],
     [r'^Zuduzivozozevidadu Rotationsverdampfer frame', r'^Willkommen panel', r'^Herzlich willkommen bei der'],
     [r'^Zuduzivozozevidadu Rotary Evaporator frame', r'^Welcome panel', r'^Welcome to the']),
    ('Next announces the advantages step: caption and lead', ['Return'],
     [r'^Vorteile panel', r'^Alle Solvix-Modelle weisen diese Vorteile auf'],
     [r'^Advantages panel', r'^All Solvix models share these advantages']),
    ('flat review reads the whole window, its bullets too', ['KP_Add KP_Add'],
     [r'^Vorteile$', r'Heizbadkabel erfüllt die hohe Schutzklasse'],
     [r'^Advantages$', r'heating bath cable meets the high protection class']),
    ('the question step: caption, lead, then the first question and its first answer', ['Return'],
     [r'^Basisgerät panel', r'^Es werden Ihnen im Folgenden einige Fragen gestellt',
      r'^Wünschen Sie eine digitale Anzeige', r'^Ja\.', NOT_CHECKED],
     [r'^Base unit panel', r'^The following questions will help us',
      r'^Would you like a digital display', r'^Yes\.', NOT_CHECKED]),
    ('"Ja" asks the second question, shown only now', ['space'],
     [r'^selected$'],
     [r'^selected$']),
    ('Tab reaches it: the question, then its first answer', ['Tab'],
     [r'^Möchten Sie Ihr Destillationsvakuum regeln\?', r'^Ja\.', NOT_CHECKED],
     [r'^Would you like to control your distillation vacuum\?', r'^Yes\.', NOT_CHECKED]),
    ('a radio box: its question, its name, its state', ['Right'],
     [r'^Möchten Sie Ihr Destillationsvakuum regeln\?', r'^Nein\.', NOT_CHECKED],
     [r'^Would you like to control your distillation vacuum\?', r'^No\.', NOT_CHECKED]),
    ('the answer decides and the model step is announced', ['space'],
     [r'^Basisgerät panel', r'^Folgendes Grundmodell entspricht Ihren Anforderungen'],
     [r'^Base unit panel', r'^The following base model meets your requirements']),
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
    ('the lift step', ['Return'],
     [r'^Basisgerät panel', r'Hand- oder Motorlift'],
     [r'^Base unit panel', r'hand lift or a motor lift']),
    ('flat review: the lift question, the named animation, the sample note', ['KP_Add KP_Add'],
     [r'Hand- oder Motorlift', r'^Motorlift$', r'Beispielkonfiguration'],
     [r'hand lift or a motor lift', r'^Motor lift$', r'sample configuration']),
    ('the glass questions', ['Return'],
     [r'^Glassatz panel', r'^Mit den folgenden Fragen', r'Trockeneis', r'^Ja\.', NOT_CHECKED],
     [r'^Glassware set panel', r'^The following questions will help us find the glassware set',
      r'dry ice', r'^Yes\.', NOT_CHECKED]),
    ('the answer decides: the glass set', ['space'],
     [r'^Glassatz panel', r'^Wir empfehlen Ihnen folgenden Glassatz'],
     [r'^Glassware set panel', r'^We recommend the following glassware set']),
    ('the coating', ['Return'],
     [r'^Glassatz panel', r'Kunststoffbeschichtung'],
     [r'^Glassware set panel', r'plastic coating']),
    ('the protection accessories', ['Return'],
     [r'^Zubehör panel', r'^Wir empfehlen Ihnen folgendes Zubehör'],
     [r'^Accessories panel', r'^We recommend the following accessories']),
    ('the ground joint', ['Return'],
     [r'^Glasschliff panel', r'Schliff NS 29/32'],
     [r'^Ground joint panel', r'NS 29/32']),
    ('the base summary, known by its title', ['Return'],
     [r'^Sie haben bisher folgende Konfiguration ausgewählt:? panel', r'Solvix Lumbra'],
     [r'^You have chosen the following configuration so far:? panel', r'Solvix Lumbra']),
    ('the vacuum question', ['Return'],
     [r'^Vakuumzubehör panel', r'^Möchten Sie zusätzlich noch Vakuum konfigurieren'],
     [r'^Vacuum accessories panel', r'^Would you also like to configure a vacuum system']),
    ('the vacuum source', ['Return'],
     [r'^Vakuumzubehör panel', r'^Ist bereits eine Vakuumquelle vorhanden'],
     [r'^Vacuum accessories panel', r'^Do you already have a vacuum source']),
    ('controlled vacuum', ['Return'],
     [r'^Vakuumzubehör panel', r'^Möchten Sie mit kontrolliertem Vakuum arbeiten'],
     [r'^Vacuum accessories panel', r'^Would you like to work with controlled vacuum']),
    ('its accessories', ['Return'],
     [r'^Vakuumzubehör panel', r'^Für die Arbeit mit kontrolliertem Vakuum empfehlen wir'],
     [r'^Vacuum accessories panel', r'^For working with controlled vacuum we recommend']),
    ('the vacuum summary', ['Return'],
     [r'^Vakuumzubehör panel', r'^Sie haben bisher folgende Konfiguration ausgewählt'],
     [r'^Vacuum accessories panel', r'^You have chosen the following configuration so far']),
    ('additional glass', ['Return'],
     [r'^Glaskolben panel', r'Benötigen Sie darüber hinaus noch zusätzliches Glas'],
     [r'^Glass flasks panel', r'Do you need any additional glassware']),
    ('the chillers', ['Return'],
     [r'^Umlaufkühler panel'],
     [r'^Circulation chiller panel']),
    ('further accessories', ['Return'],
     [r'^Zubehör panel', r'^Wir empfehlen Ihnen folgendes Zubehör'],
     [r'^Accessories panel', r'^We recommend the following accessories']),
    ('the contact form: caption, lead, then the first edit box with its label', ['Return'],
     [r'^Kontaktformular panel', r'^Bitte senden Sie uns Ihre Anfrage zu', r'^Firma:? text'],
     [r'^Contact form panel', r'^Please send us your inquiry', r'^Company:? text']),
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
    """True when the expressions match utterances in their order (several may match one)."""
    at = 0
    for pattern in expected:
        while at < len(utterances) and not re.search(pattern, utterances[at]):
            at += 1
        if at == len(utterances):
            return False
    return True


def press(keys):
    for key in keys:
        subprocess.run(['xdotool', 'key', '--delay', '100'] + key.split(), check=True)


def main():
    log = Log(LOG)
    column = {'Deutsch': 2, 'English': 3}[LANGUAGE]
    for number, row in enumerate(JOURNEY, 1):
        what, keys, expected = row[0], row[1], row[column]
        start = log.mark()
        press(keys)
        # The first screen waits for the program and Orca to find each other. Flat review needs
        # its key twice within Orca's double-press time; a machine too busy for that gets another
        # go.
        patience, tries = (90 if number == 1 else 30), (3 if 'KP_Add KP_Add' in keys else 1)
        end = time.time() + patience
        while not matched(log.spoken[start:], expected):
            if time.time() > end:
                tries -= 1
                if tries == 0:
                    print('FAILED at %d (%s), keys %s: expected %s\nOrca said:\n  %s' % (
                        number, what, keys, expected, '\n  '.join(log.spoken[start:])), flush=True)
                    return 1
                start = log.mark()
                press(keys)
                end = time.time() + patience
            time.sleep(0.1)
            log.read()
        print('%2d %-75s %s' % (number, what or '', ' | '.join(log.spoken[start:])), flush=True)
    return 0


if __name__ == '__main__':
    sys.exit(main())
