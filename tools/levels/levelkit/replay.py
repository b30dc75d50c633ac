# Replays written from a level's description: the solution that wins it and the most
# tempting wrong try. A step names the object it acts on ("Quiz/Answer2", a path under the
# level's Dynamic part) or gives a world point. Written out, a named step stays a name
# ("tap Dynamic/Quiz/Answer2", found in the live scene when it plays), so a solution survives
# its level's layout being edited; a world point becomes a pixel of the 9:16 design screen.
from . import frame

START_FRAME = 30  # half a second on screen before the first touch
END_FRAMES = 240  # the win sequence plays out before the replay ends


class Replay:
    def __init__(self, comment):
        self.comment = comment
        self.steps = []  # (kind, args)

    # ---- what a player does -------------------------------------------------------------

    def tap(self, where, gap=12):
        """A press and a release one frame later, then `gap` frames of nothing."""
        self.steps.append(("tap", (where, gap)))
        return self

    def hold(self, where, frames):
        """A press held for `frames` frames."""
        self.steps.append(("hold", (where, frames)))
        return self

    def drag(self, start, end, moves=12, hold=4, via=()):
        """Press at `start`, move to `end` in `moves` frames (through the points of `via`),
        rest `hold` frames and release there."""
        self.steps.append(("drag", (start, end, moves, hold, tuple(via))))
        return self

    def wait(self, frames):
        self.steps.append(("wait", (frames,)))
        return self

    def swipe(self, direction, where=None, frames=12):
        """A quick stroke left, right, up or down (30% of the screen's shorter side), from
        `where` or the screen's centre, over `frames` frames."""
        assert direction in ("left", "right", "up", "down"), direction
        self.steps.append(("swipe", (direction, where, frames)))
        return self

    def pinch(self, where, factor, frames=42):
        """Two fingers about `where` spread by `factor` (or closed, below 1) over `frames`."""
        self.steps.append(("pinch", (where, factor, frames)))
        return self

    def turn(self, where, degrees, frames=30):
        """A finger circling `where`, counter-clockwise for positive degrees."""
        self.steps.append(("turn", (where, degrees, frames)))
        return self

    def shake(self, frames=12):
        """The phone swung hard left and right for `frames` frames."""
        self.steps.append(("shake", (frames,)))
        return self

    def tilt(self, x, y, z):
        """The phone's acceleration from now on, in g ((0, -1, 0) is upright)."""
        self.steps.append(("tilt", (x, y, z)))
        return self

    def taps(self, where, count, gap=12):
        for _ in range(count):
            self.tap(where, gap)
        return self

    # ---- writing ------------------------------------------------------------------------

    def lines(self, resolve):
        """The replay file's lines; `resolve` turns a step's target into a world point."""
        out = ["pondra-replay/1", "seed 1",
               "screen %d %d" % frame.DESIGN_SCREEN, "# " + self.comment]
        f = START_FRAME
        for kind, args in self.steps:
            if kind == "tap":
                where, gap = args
                x, y = frame.to_screen(resolve(where))
                out += ["%d down 0 %d %d" % (f, x, y), "%d up 0 %d %d" % (f + 1, x, y)]
                f += 1 + gap
            elif kind == "hold":
                where, frames = args
                x, y = frame.to_screen(resolve(where))
                out += ["%d down 0 %d %d" % (f, x, y), "%d up 0 %d %d" % (f + frames, x, y)]
                f += frames + 12
            elif kind == "drag":
                start, end, moves, hold, via = args
                points = [frame.to_screen(resolve(p)) for p in (start,) + via + (end,)]
                out.append("%d down 0 %d %d" % (f, points[0][0], points[0][1]))
                legs = len(points) - 1
                per_leg = max(1, moves // legs)
                k = 0
                for leg in range(legs):
                    (ax, ay), (bx, by) = points[leg], points[leg + 1]
                    for step in range(1, per_leg + 1):
                        t = step / per_leg
                        k += 1
                        out.append("%d move 0 %d %d" % (f + k, round(ax + (bx - ax) * t),
                                                        round(ay + (by - ay) * t)))
                f += k + hold
                out.append("%d up 0 %d %d" % (f, points[-1][0], points[-1][1]))
                f += 1
            elif kind == "wait":
                f += args[0]
            else:
                raise ValueError("a %s is written as a named line only" % kind)
        out.append("%d end" % (f + END_FRAMES))
        return out

    def text(self, resolve):
        return "\n".join(self.lines(resolve)) + "\n"

    def named_lines(self, name):
        """The replay in named lines; `name` turns a step's target into a replay point ("Dynamic/
        Quiz/Answer2" or a pixel "x,y"). Timing matches lines(): the same frames, in seconds."""
        out = ["pondra-replay/1", "seed 1",
               "screen %d %d" % frame.DESIGN_SCREEN, "# " + self.comment]
        f = START_FRAME
        out.append("wait " + seconds(START_FRAME))
        for kind, args in self.steps:
            if kind == "tap":
                where, gap = args
                out.append("tap " + name(where))
                f += 1 + gap
                if gap > 1:
                    out.append("wait " + seconds(gap - 1))
            elif kind == "hold":
                where, frames = args
                out.append("hold %s %s" % (name(where), seconds(frames)))
                f += frames + 12
                out.append("wait " + seconds(11))
            elif kind == "drag":
                start, end, moves, hold, via = args
                points = " -> ".join(name(p) for p in (start,) + via + (end,))
                out.append("drag %s in %s" % (points, seconds(moves + hold)))
                f += moves + hold + 1
            elif kind == "wait":
                out.append("wait " + seconds(args[0]))
                f += args[0]
            elif kind == "swipe":
                direction, where, frames = args
                at = " " + name(where) if where is not None else ""
                out.append("swipe %s%s in %s" % (direction, at, seconds(frames)))
                f += frames + 1
            elif kind in ("pinch", "turn"):
                where, amount, frames = args
                out.append("%s %s %s in %s" % (kind, name(where), _number(amount), seconds(frames)))
                f += frames + 1
            elif kind == "shake":
                out.append("shake " + seconds(args[0]))
                f += args[0] + 1
            elif kind == "tilt":
                out.append("tilt " + " ".join(_number(v) for v in args))
                f += 1
        out.append("%d end" % (f + END_FRAMES))
        return out

    def named_text(self, name):
        return "\n".join(self.named_lines(name)) + "\n"


def seconds(frames):
    """`frames` of 1/60 s as the shortest decimal that reads back as the same frame count."""
    for decimals in range(1, 10):
        text = "%.*f" % (decimals, frames / 60.0)
        if round(float(text) * 60.0) == frames:
            text = text.rstrip("0").rstrip(".")
            return text
    return repr(frames / 60.0)


def _number(value):
    """A factor, an angle or an acceleration as short as it reads back."""
    text = ("%.4f" % value).rstrip("0").rstrip(".")
    return text if text not in ("", "-0") else "0"
