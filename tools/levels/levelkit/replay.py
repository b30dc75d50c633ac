# Replays written from a level's description: the solution that wins it and the most
# tempting wrong try. A step names the object it acts on ("Quiz/Answer2", a path under the
# level's Dynamic part) or gives a world point; the level resolves names to where the objects
# stand in the template, so moving an object in the description moves its replay with it.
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
        out.append("%d end" % (f + END_FRAMES))
        return out

    def text(self, resolve):
        return "\n".join(self.lines(resolve)) + "\n"
