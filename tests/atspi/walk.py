"""Walks the wizard through its accessibility interface only: finds controls by role and name,
presses and checks them as a screen reader's user would, and reads what the summary says."""
import os
import sys
import time

import pyatspi

APP = 'rotationsverdampfer'


def wait_for(find, what, seconds=40):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    sys.exit('not found: ' + what)


def running(pid):
    try:
        with open('/proc/%d/stat' % pid) as stat:
            return stat.read().rsplit(')', 1)[1].split()[0] != 'Z'
    except OSError:
        return False


def application():
    pid = int(os.environ.get('ROTA_PID', '0'))
    if pid and not running(pid):
        sys.exit('the program ended before it appeared on the accessibility bus')
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP:
            return app
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find(root, role, name, on_screen=True):
    def match(node):
        return (node is not None and node.getRole() == role and node.name == name
                and (showing(node) or not on_screen))
    return pyatspi.findDescendant(root, match, breadth_first=True)


def press(node):
    print(time.strftime("%X"), "press", node.name, flush=True)
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    index = next((names.index(n) for n in ('press', 'click', 'toggle') if n in names), 0)
    action.doAction(index)
    time.sleep(0.3)


def act(app, role, name):
    press(wait_for(lambda: find(app, role, name), '%s "%s"' % (role, name)))


def texts(app):
    labels = pyatspi.findAllDescendants(app, lambda n: n.getRole() == pyatspi.ROLE_LABEL and showing(n))
    return [l.name for l in labels]


def main():
    app = wait_for(application, 'the program on the accessibility bus', seconds=90)
    # The same button serves every step; while the lift animation keeps the program busy, a search
    # of the whole tree would crawl, so it is found once.
    nxt = wait_for(lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, 'Weiter >>'), 'the Next button')
    greeting = ' '.join(texts(app))
    assert 'Herzlich Willkommen bei der' in greeting, greeting

    press(nxt)           # advantages
    press(nxt)           # base questions
    act(app, pyatspi.ROLE_RADIO_BUTTON, 'Ja')                 # digital display: yes
    second = wait_for(lambda: [n for n in pyatspi.findAllDescendants(
        app, lambda n: n.getRole() == pyatspi.ROLE_RADIO_BUTTON and n.name == 'Nein' and showing(n))][1:] or None,
        'the second question')
    second[0].queryAction().doAction(0)                       # vacuum control: no -> Lumbra, model step
    time.sleep(0.5)
    wait_for(lambda: find(app, pyatspi.ROLE_RADIO_BUTTON, 'Lumbra: Das Standardsystem'), 'the model step')
    act(app, pyatspi.ROLE_RADIO_BUTTON, 'Orvex: Automatische Destillationssteuerung')
    # Found before the lift step runs its animation, for the same reason as the Next button.
    hand = wait_for(lambda: find(app, pyatspi.ROLE_RADIO_BUTTON, 'Handlift', on_screen=False), 'the hand lift')
    press(nxt)           # lift
    press(hand)
    press(nxt)           # glass questions (Orvex)
    act(app, pyatspi.ROLE_RADIO_BUTTON, 'Ja')                 # automatic programmes: yes
    rows = wait_for(lambda: [n for n in pyatspi.findAllDescendants(
        app, lambda n: n.getRole() == pyatspi.ROLE_RADIO_BUTTON and n.name == 'Ja' and showing(n))][1:] or None,
        'the reflux question')
    rows[0].queryAction().doAction(0)                         # reflux: yes -> Q8
    time.sleep(0.5)
    for _ in range(4):                                        # glass set, coating, protection, joint
        press(nxt)
    summary = ' | '.join(texts(app))
    for expected in ('Solvix Orvex (HL)', 'mit Glassatz Q8 beschichtet', 'Standardschliff NS 29/32', 'Schutzhaube'):
        assert expected in summary, 'summary lacks %r: %s' % (expected, summary)
    assert 'T(auto)' in summary, summary                      # the automatic sensor note for Orvex Q8
    print('AT-SPI walk passed:', summary)


if __name__ == '__main__':
    main()
