# Polygon outlines the levels draw with: a disc with bites out of it, trapezoids (cups, lamp
# shades, roofs), arrows.
import math

from .scene import shape


def _round(points):
    return [[round(x, 3), round(y, 3)] for x, y in points]


def bitten_disc(radius, bites, steps=72, fill="#d4a056", outline="#8b5a2b", width=0.06):
    """A disc of `radius` with round bites: (angle in degrees, bite radius) each, centred on
    the rim. Each rim point is pulled in to where its ray first meets a bite."""
    pts = []
    for i in range(steps):
        a = 2 * math.pi * i / steps
        ux, uy = math.cos(a), math.sin(a)
        r = radius
        for angle, bite in bites:
            cx, cy = radius * math.cos(math.radians(angle)), radius * math.sin(math.radians(angle))
            # |t u - c| = bite  ->  t^2 - 2 t (u.c) + |c|^2 - bite^2 = 0
            b = ux * cx + uy * cy
            disc = b * b - (cx * cx + cy * cy - bite * bite)
            if disc >= 0:
                t = b - math.sqrt(disc)
                if 0 <= t < r:
                    r = t
        pts.append((r * ux, r * uy))
    return shape("polygon", None, fill=fill, outline=outline, width=width, points=_round(pts))


def trapezoid(top_width, bottom_width, height, fill, outline=None, width=None):
    h = height / 2
    return shape("polygon", None, fill=fill, outline=outline, width=width, points=_round([
        (-bottom_width / 2, -h), (bottom_width / 2, -h), (top_width / 2, h), (-top_width / 2, h)]))


def triangle(width, height, fill, outline=None, width_line=None):
    return shape("polygon", None, fill=fill, outline=outline, width=width_line, points=_round([
        (-width / 2, -height / 2), (width / 2, -height / 2), (0, height / 2)]))


def arrow(length, thickness, head, fill, pointing="right"):
    """A flat arrow centred on the origin."""
    l, t = length / 2, thickness / 2
    pts = [(-l, -t), (l - head, -t), (l - head, -head * 0.7), (l, 0), (l - head, head * 0.7),
           (l - head, t), (-l, t)]
    if pointing == "left":
        pts = [(-x, y) for x, y in reversed(pts)]
    return shape("polygon", None, fill=fill, points=_round(pts))
