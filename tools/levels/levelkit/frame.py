# The screen frame of a level: the screen shapes the game must look right on, the free band
# between the HUD rows and the advertising banner on each of them, the background that fills
# the widest and the tallest screen, and where the question sits.
#
# The camera shows `half_height` world units above and below the centre (the camera rig picks
# it by screen shape); the interface canvas is 1080 x 1920 scaled by the geometric mean of the
# width and height ratios. The HUD's two rows reach HUD_ROWS canvas units down from the top
# (tools/screens/hud.py: the top row and the skip / no-ads row under it) and the banner is
# BANNER canvas units tall (tools/screens/service_screens.py).
import math

HUD_ROWS = 300.0
BANNER = 170.0
REFERENCE = (1080.0, 1920.0)

# name: (width px, height px, camera half height in world units)
SHAPES = {
    "9:16": (1080, 1920, 5.0),
    "9:19.5": (1080, 2340, 6.2),
    "3:4": (1440, 1920, 6.0),
}


def canvas_scale(width, height):
    return math.sqrt((width / REFERENCE[0]) * (height / REFERENCE[1]))


def band(shape):
    """(left, right, bottom, top) of the free band of a screen shape, in world units."""
    width, height, half = SHAPES[shape]
    scale = canvas_scale(width, height)
    top = half * (1.0 - 2.0 * HUD_ROWS * scale / height)
    bottom = -half * (1.0 - 2.0 * BANNER * scale / height)
    half_width = half * width / height
    return (-half_width, half_width, bottom, top)


def common_band():
    """The part of the world inside the free band on every screen shape."""
    boxes = [band(s) for s in SHAPES]
    return (max(b[0] for b in boxes), min(b[1] for b in boxes),
            max(b[2] for b in boxes), min(b[3] for b in boxes))


LEFT, RIGHT, BOTTOM, TOP = common_band()
MARGIN = 0.1
# What a player can touch must lie in here (a little inside the band).
PLAY_LEFT, PLAY_RIGHT = LEFT + MARGIN, RIGHT - MARGIN
PLAY_BOTTOM = BOTTOM + MARGIN
# The question hangs from here and grows downwards, whatever its length in a language.
QUESTION_TOP = TOP - 0.08

# Everything any screen shape shows: a background this big never leaves an edge bare.
VIEW_HALF_WIDTH = max(s[2] * s[0] / s[1] for s in SHAPES.values())
VIEW_HALF_HEIGHT = max(s[2] for s in SHAPES.values())
BACKDROP = (2 * VIEW_HALF_WIDTH + 0.4, 2 * VIEW_HALF_HEIGHT + 0.6)

# 9:16 pixels per world unit, for replays written in pixels.
DESIGN_SCREEN = (1080, 1920)
PIXELS_PER_UNIT = DESIGN_SCREEN[1] / (2 * SHAPES["9:16"][2])


def to_screen(p):
    """A world point as a 9:16 screen pixel."""
    return (round(DESIGN_SCREEN[0] / 2 + p[0] * PIXELS_PER_UNIT),
            round(DESIGN_SCREEN[1] / 2 - p[1] * PIXELS_PER_UNIT))


def inside_play(box):
    """True when (left, right, bottom, top) lies where a player can reach it on every screen."""
    l, r, b, t = box
    return l >= PLAY_LEFT - 1e-6 and r <= PLAY_RIGHT + 1e-6 and b >= PLAY_BOTTOM - 1e-6
