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


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def screen(app):
    """What the screen says: the names of the labels and boxes showing."""
    roles = (pyatspi.ROLE_LABEL, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX)
    return [n.name for n in pyatspi.findAllDescendants(app, lambda n: n.getRole() in roles and showing(n))]


def press(node, app):
    """Presses a button and waits until the screen changed, or checks a box and waits until it is
    checked: a button's press action clicks it only a moment later."""
    print(time.strftime("%X"), "press", node.name, flush=True)
    radio = node.getRole() == pyatspi.ROLE_RADIO_BUTTON
    before = None if radio else screen(app)
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    index = next((names.index(n) for n in ('press', 'click', 'toggle') if n in names), 0)
    action.doAction(index)
    if radio:
        wait_for(lambda: True if checked(node) else None, '"%s" checked' % node.name, seconds=20)
    else:
        wait_for(lambda: True if screen(app) != before else None, 'the screen after "%s"' % node.name)


def act(app, role, name):
    press(wait_for(lambda: find(app, role, name), '%s "%s"' % (role, name)), app)


def choose(app, name, other):
    """Toggles the radio box name and waits until it alone of the two is checked."""
    box, rest = (wait_for(lambda: find(app, pyatspi.ROLE_RADIO_BUTTON, n), 'the box "%s"' % n, seconds=10)
                 for n in (name, other))
    press(box, app)
    wait_for(lambda: True if checked(box) and not checked(rest) else None,
             '"%s" checked and "%s" not' % (name, other), seconds=10)


def texts(app):
    labels = pyatspi.findAllDescendants(app, lambda n: n.getRole() == pyatspi.ROLE_LABEL and showing(n))
    return [l.name for l in labels]


def main():
    app = wait_for(application, 'the program on the accessibility bus', seconds=90)
    nxt = (pyatspi.ROLE_PUSH_BUTTON, 'Weiter >>')
    wait_for(lambda: find(app, *nxt), 'the Next button')
    greeting = ' '.join(texts(app))
    assert 'Herzlich willkommen bei der' in greeting, greeting

    act(app, *nxt)       # advantages
    act(app, *nxt)       # base questions
    act(app, pyatspi.ROLE_RADIO_BUTTON, 'Ja')                 # digital display: yes
    second = wait_for(lambda: [n for n in pyatspi.findAllDescendants(
        app, lambda n: n.getRole() == pyatspi.ROLE_RADIO_BUTTON and n.name == 'Nein' and showing(n))][1:] or None,
        'the second question')
    second[0].queryAction().doAction(0)                       # vacuum control: no -> Lumbra, model step
    wait_for(lambda: find(app, pyatspi.ROLE_RADIO_BUTTON, 'Lumbra: Das Standardsystem'), 'the model step')
    act(app, pyatspi.ROLE_RADIO_BUTTON, 'Orvex: Automatische Destillationssteuerung')
    act(app, *nxt)       # lift
    # The lift step's controls are looked up only now, while its animation runs: the program must
    # answer a screen reader within seconds.
    wait_for(lambda: find(app, pyatspi.ROLE_LABEL, 'Bitte beachten Sie, dass es sich hier um eine '
                          'Beispielkonfiguration handelt.'), 'the lift step', seconds=10)
    motor = wait_for(lambda: find(app, pyatspi.ROLE_RADIO_BUTTON, 'Motorlift'), 'the motor lift', seconds=10)
    assert checked(motor), 'a new arrival offers the motor lift'
    choose(app, 'Handlift', 'Motorlift')
    choose(app, 'Motorlift', 'Handlift')
    act(app, *nxt)       # glass questions (Orvex)
    act(app, pyatspi.ROLE_RADIO_BUTTON, 'Ja')                 # automatic programmes: yes
    rows = wait_for(lambda: [n for n in pyatspi.findAllDescendants(
        app, lambda n: n.getRole() == pyatspi.ROLE_RADIO_BUTTON and n.name == 'Ja' and showing(n))][1:] or None,
        'the reflux question')
    rows[0].queryAction().doAction(0)                         # reflux: yes -> Q8
    wait_for(lambda: find(app, pyatspi.ROLE_RADIO_BUTTON, 'Glassatz Q8'), 'the glass set step', seconds=20)
    for _ in range(4):                                        # glass set, coating, protection, joint
        act(app, *nxt)
    summary = ' | '.join(texts(app))
    for expected in ('Solvix Orvex (ML)', 'mit Glassatz Q8 beschichtet', 'Standardschliff NS 29/32', 'Schutzhaube'):
        assert expected in summary, 'summary lacks %r: %s' % (expected, summary)
    assert 'SmartBoil-Fühler konfigurieren' in summary, summary  # the automatic sensor note for Orvex Q8
    print('AT-SPI walk passed:', summary)


if __name__ == '__main__':
    main()
