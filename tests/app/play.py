"""Plays the real binary live through `--script -` and `dump -`, as a player
would: it looks at the dump before each tap and taps controls by the names
the dump lists. Used by the whole-game scripts of tests/app.

    from play import Game
    game = Game(binary, data_dir, seed=5)
    game.send("wait 4.5")
    state = game.look()
"""
import json
import subprocess

# The in-run pop-ups and the control a player taps to go on, in order of
# preference (the first one shown and interactable is taken).
CHOICES = {
    "FirstChooseUI": ["TakeButton"],
    "UpgradeUI": ["Award1", "Award2", "Award3", "HealButton", "GoldButton"],
    "BoxUI": ["BoxButton"],
}


class Game:
    def __init__(self, binary, data_dir, seed=5, render=False, window=None, extra=()):
        args = [binary, "--headless", "--seed", str(seed), "--data-dir", data_dir, *extra, "--script", "-"]
        if render:
            args.insert(2, "--render")
        if window:
            args[2:2] = ["--window", window]
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True)

    def send(self, *lines):
        for line in lines:
            self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def look(self):
        self.send("dump -")
        line = self.proc.stdout.readline()
        assert line.endswith("\n"), "the game stopped before its dump"
        return json.loads(line)

    @staticmethod
    def screen(state, name):
        return next((s for s in state["screens"] if s["name"] == name), None)

    @staticmethod
    def element(state, screen_name, element_name):
        s = Game.screen(state, screen_name)
        if s is None:
            return None
        return next((e for e in s["elements"] if e["name"] == element_name), None)

    def tap(self, state, screen_name, element_name):
        """Taps the control if the dump shows it; False when it is not there."""
        e = self.element(state, screen_name, element_name)
        if e is None:
            return False
        self.send(f"tap {element_name}")
        return True

    def open_run(self):
        """From the hero screen through the map screen's start to the run's
        first pick, as a player taps them; returns the dump there."""
        assert self.tap(self.look(), "HeroUI", "NextButton"), "no hero screen"
        self.send("wait 0.2")
        assert self.tap(self.look(), "MapUI", "StartButton"), "no map screen"
        self.send("wait 0.3")
        return self.look()

    def answer_popups(self, state, taken=None):
        """Takes the first choice of every in-run pop-up shown and interactable;
        returns the names tapped. `taken` collects (screen, control) pairs."""
        tapped = []
        for screen_name, controls in CHOICES.items():
            for name in controls:
                e = self.element(state, screen_name, name)
                if e is not None and e["interactable"]:
                    self.send(f"tap {name}")
                    tapped.append(name)
                    if taken is not None:
                        taken.append((screen_name, name))
                    break
        return tapped

    def play(self, seconds, step=1.0, taken=None):
        """Lets `seconds` of game time pass in steps, answering pop-ups after
        each; returns the last dump."""
        passed = 0.0
        state = self.look()
        while passed < seconds:
            self.send(f"wait {step}")
            passed += step
            state = self.look()
            if self.answer_popups(state, taken):
                self.send("wait 0.1")
                state = self.look()
        return state

    def quit(self, timeout=60):
        self.send("quit")
        self.proc.stdin.close()
        return self.proc.wait(timeout=timeout)


class WindowGame(Game):
    """The same live script and dumps, in a real window (on an X display such
    as Xvfb) instead of headless; the game's log goes to DATA_DIR.log."""

    def __init__(self, binary, data_dir, seed=5, extra=()):
        args = [binary, *extra, "--seed", str(seed), "--data-dir", data_dir, "--script", "-"]
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=open(data_dir + ".log", "w"), text=True)


def xdo(*args):
    """Runs xdotool (X makes the events, not a script verb); returns its output."""
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True, text=True).stdout
