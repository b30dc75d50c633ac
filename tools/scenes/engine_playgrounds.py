#!/usr/bin/env python3
"""Writes the engine's playground scenes under content/scenes/: Slice, Dig, Draw, Pinch, Tilt
and Fluid.

Each scene is a bare engine scene (`build/pondra --scene <Name>`) that shows one facility
with the mouse: run this script after changing it; the JSON it writes is committed.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def rounded(size, fill, radius=0.15, **extra):
    shape = {"shape": "rounded-rect", "size": list(size), "radius": radius, "fill": fill}
    shape.update(extra)
    return shape


def camera(background):
    return {
        "name": "Main Camera",
        "tag": "MainCamera",
        "position": [0, 0, -10],
        "components": [{"type": "Camera", "orthographicSize": 5,
                        "backgroundColor": background, "isMain": True}],
    }


def title(text, y=4.2, colour="#1d3557"):
    return {"name": "Title", "position": [0, y],
            "components": [{"type": "TextMesh", "text": text, "fontSize": 0.38, "color": colour}]}


def wall(name, position, size, fill, order=1, **collider):
    box = {"type": "BoxCollider2D", "size": list(size)}
    box.update(collider)
    return {"name": name, "position": list(position),
            "components": [{"type": "SpriteRenderer", "sprite": rounded(size, fill),
                            "sortingOrder": order}, box]}


def room(fill_ground="#6a994e", fill_walls="#a7c957"):
    return [wall("Ground", (0, -4.6), (5.6, 0.6), fill_ground),
            wall("Left Wall", (-2.95, 0), (0.3, 10), fill_walls),
            wall("Right Wall", (2.95, 0), (0.3, 10), fill_walls)]


def body(**fields):
    component = {"type": "Rigidbody2D", "bodyType": "Dynamic"}
    component.update(fields)
    return component


def rope_and_candy(x, top, links):
    objects = []
    link_length = 0.28
    for i in range(links):
        y = top - link_length * (i + 0.5)
        hinge = {"type": "HingeJoint2D", "anchor": [0, link_length / 2]}
        if i > 0:
            hinge["connectedBody"] = "/Rope %d" % i
        objects.append({"name": "Rope %d" % (i + 1), "position": [x, y], "layer": "Water",
                        "components": [
                            {"type": "SpriteRenderer", "sortingOrder": 1,
                             "sprite": rounded((0.09, link_length + 0.04), "#7f5539", 0.04)},
                            body(useAutoMass=True, angularDrag=0.5),
                            {"type": "BoxCollider2D", "size": [0.09, link_length],
                             "density": 0.5},
                            {"type": "Sliceable", "density": 0.5, "minPieceArea": 0.004},
                            hinge]})
    bottom = top - link_length * links
    objects.append({"name": "Candy", "position": [x, bottom - 0.3], "layer": "Water",
                    "components": [
                        {"type": "SpriteRenderer", "sprite": "emoji:🍬", "sortingOrder": 2},
                        body(useAutoMass=True),
                        {"type": "Sliceable", "addCollider": True},
                        {"type": "HingeJoint2D", "anchor": [0, 0.3],
                         "connectedBody": "/Rope %d" % links}]})
    return objects


def slice_scene():
    def fruit(name, emoji, position, rotation=0, density=1.0):
        return {"name": name, "position": list(position), "rotation": rotation, "layer": "Water",
                "components": [
                    {"type": "SpriteRenderer", "sprite": "emoji:" + emoji, "sortingOrder": 2},
                    body(useAutoMass=True),
                    {"type": "Sliceable", "addCollider": True, "density": density}]}

    def shape(name, sprite, position, rotation=0):
        return {"name": name, "position": list(position), "rotation": rotation, "layer": "Water",
                "components": [
                    {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": 2},
                    body(useAutoMass=True),
                    {"type": "Sliceable", "addCollider": True}]}

    children = [camera("#fdf0d5"), title("Swipe to slice")]
    children += room("#c97c5d", "#e3b27a")
    children += [
        wall("Shelf", (-1.2, -1.0), (2.4, 0.3), "#8d5a3b"),
        fruit("Watermelon", "🍉", (-1.6, -0.3), 0, 1.2),
        fruit("Pineapple", "🍍", (-0.6, -0.2), 0, 0.9),
        fruit("Bread", "🍞", (1.4, -3.7)),
        fruit("Cheese", "🧀", (0.1, -3.7), 10),
        shape("Cake", rounded((1.6, 0.8), "#f4a3c0", 0.2, outline="#b5477a", outlineWidth=0.06),
              (-1.5, -3.85)),
        shape("Orange", {"shape": "circle", "size": [1.0, 1.0], "fill": "#f8961e",
                         "outline": "#c0580f", "outlineWidth": 0.05}, (1.5, -2.5)),
        # A sign on a hinge: the piece under the hinge keeps hanging.
        {"name": "Sign", "position": [1.3, 1.8], "layer": "Water",
         "components": [
             {"type": "SpriteRenderer", "sortingOrder": 2,
              "sprite": rounded((2.0, 0.9), "#ffd166", 0.12, outline="#a06b00",
                                outlineWidth=0.05)},
             body(useAutoMass=True),
             {"type": "Sliceable", "addCollider": True},
             {"type": "HingeJoint2D", "anchor": [-0.85, 0.35]}]},
        # A candy on a rope of sliceable links: a stroke through the rope lets it drop.
        *rope_and_candy(-1.3, 3.9, 6),
        {"name": "Slicer",
         "components": [{"type": "SpriteSlicer", "layers": 16, "cutJoints": True,
                         "lineWidth": 0.07, "lineColor": "#ffffff"}]},
    ]
    return {"format": "pondra-scene/1", "root": {"name": "Slice", "children": children}}


def dig_scene():
    def ball(name, emoji, position, radius=0.28):
        return {"name": name, "position": list(position),
                "components": [
                    {"type": "SpriteRenderer", "sprite": {"emoji": emoji, "pixelsPerUnit": 190},
                     "sortingOrder": 3},
                    body(),
                    {"type": "CircleCollider2D", "radius": radius, "bounciness": 0.2}]}

    earth = {"shape": "rounded-rect", "size": [5.6, 5.2], "radius": 0.3,
             "gradient": {"from": "#5c3d2e", "to": "#b07d4f", "angle": 90},
             "fill": "#8b5a3c", "pixelsPerUnit": 100}
    children = [camera("#9ad1f5"), title("Drag to dig tunnels")]
    children += [
        {"name": "Earth", "position": [0, -2.2],
         "components": [
             {"type": "SpriteRenderer", "sprite": earth, "sortingOrder": 1},
             {"type": "DestructibleSprite", "pixelCollider": True}]},
        {"name": "Left Wall", "position": [-2.95, 0],
         "components": [{"type": "BoxCollider2D", "size": [0.3, 10]}]},
        {"name": "Right Wall", "position": [2.95, 0],
         "components": [{"type": "BoxCollider2D", "size": [0.3, 10]}]},
        {"name": "Floor", "position": [0, -5.15],
         "components": [{"type": "BoxCollider2D", "size": [6, 0.3]}]},
        ball("Ball 1", "⚽", (-1.6, 1.2)),
        ball("Ball 2", "🏀", (-0.4, 1.6)),
        ball("Ball 3", "🟠", (0.9, 1.3), 0.26),
        ball("Ball 4", "🔴", (1.8, 1.8), 0.26),
        {"name": "Shovel", "position": [0, 3],
         "components": [{"type": "StampTool", "size": [0.75, 0.75]}]},
    ]
    return {"format": "pondra-scene/1", "root": {"name": "Dig", "children": children}}


def draw_scene():
    children = [camera("#eaf4f4"), title("Draw: lines fall and collide")]
    children += room("#52796f", "#84a98c")
    children += [
        # Strokes stop at the grey blocks (ink cannot pass through them).
        {"name": "Block", "position": [-1.2, -1.2], "layer": 4,
         "components": [{"type": "SpriteRenderer", "sortingOrder": 1,
                         "sprite": rounded((1.4, 0.4), "#8d99ae", 0.1)},
                        {"type": "BoxCollider2D", "size": [1.4, 0.4]}]},
        {"name": "Ball", "position": [1.3, 2.6],
         "components": [{"type": "SpriteRenderer", "sortingOrder": 3,
                         "sprite": {"emoji": "⚽", "pixelsPerUnit": 190}},
                        body(),
                        {"type": "CircleCollider2D", "radius": 0.28, "bounciness": 0.3}]},
        {"name": "Pen",
         "components": [{"type": "StrokeDrawer", "startWidth": 0.16, "endWidth": 0.16,
                         "startColor": "#264653", "endColor": "#2a9d8f", "maxStrokeLength": 6,
                         "blockingLayers": 16, "blocking": "Cut", "density": 1.0}]},
    ]
    return {"format": "pondra-scene/1", "root": {"name": "Draw", "children": children}}


def caption(text, y, size=0.18, colour="#457b9d", name="Help"):
    return {"name": name, "position": [0, y],
            "components": [{"type": "TextMesh", "text": text, "fontSize": size, "color": colour}]}


def readout(show, y, size):
    return {"name": "Readout", "position": [0, y],
            "components": [{"type": "TextMesh", "text": "", "fontSize": size, "color": "#1d3557"},
                           {"type": "InputReadout", "show": show}]}


def pinch_scene():
    bar_text = {"type": "Text", "text": "the interface: fingers here are over it",
                "fontSize": 40, "color": "#f1faee", "alignment": "MiddleCenter",
                "raycastTarget": False}
    children = [camera("#fdf0d5"), title("Pinch and turn the cat"),
                caption("Right button: a second finger that stays · Ctrl: mirror the first", 3.6)]
    children += [
        # The pinch belongs to the object under the point between the fingers.
        {"name": "Cat", "position": [0, 0.4], "scale": [1.6, 1.6],
         "components": [{"type": "SpriteRenderer", "sprite": "emoji:🐱", "sortingOrder": 2},
                        {"type": "CircleCollider2D", "radius": 0.6},
                        {"type": "PinchTransform", "minScale": 0.5, "maxScale": 4}]},
        readout("Touches", -3.1, 0.3),
        {"name": "Fingers", "components": [{"type": "TouchMarkers", "sortingOrder": 20}]},
        # A bar of interface along the bottom: a first finger on it is over the interface.
        {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
         "children": [
             {"name": "Bar",
              "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0],
                              "pivot": [0.5, 0], "anchoredPosition": [0, 0],
                              "sizeDelta": [0, 150]},
                             {"type": "Image", "color": "#264653cc"}],
              "children": [
                  {"name": "Label",
                   "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                                   "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                   "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
                                  bar_text]}]}]},
    ]
    return {"format": "pondra-scene/1", "root": {"name": "Pinch", "children": children}}


def tilt_scene():
    def ball(name, emoji, position, scale):
        return {"name": name, "position": list(position), "scale": [scale, scale],
                "components": [
                    {"type": "SpriteRenderer", "sprite": "emoji:" + emoji, "sortingOrder": 2},
                    body(),
                    {"type": "CircleCollider2D", "radius": 0.6, "density": 1, "bounciness": 0.3},
                    {"type": "PointerDrag"}]}

    children = [camera("#e9f5db"), {"name": "Gravity", "components": [{"type": "TiltGravity"}]},
                title("Tilt with the arrow keys"),
                caption("S shakes · Left or Right held for a second turns it upside down", 3.6)]
    children += [
        # A closed box, so that nothing falls out when the phone is upside down.
        wall("Ground", (0, -4.2), (5.4, 0.3), "#6a994e"),
        wall("Roof", (0, 3.05), (5.4, 0.3), "#6a994e"),
        wall("Left Wall", (-2.65, -0.575), (0.3, 7.55), "#a7c957"),
        wall("Right Wall", (2.65, -0.575), (0.3, 7.55), "#a7c957"),
        wall("Shelf", (-0.8, -2.4), (2.0, 0.25), "#bc6c25"),
        ball("Football", "⚽", (-1.2, 1.0), 0.75),
        ball("Basketball", "🏀", (0.3, 1.6), 0.85),
        ball("Orange", "🍊", (1.4, 0.4), 0.7),
        ball("Apple", "🍎", (-0.4, -0.6), 0.7),
        ball("Lemon", "🍋", (1.0, -1.8), 0.6),
        {"name": "Box", "position": [-1.6, -3.5], "rotation": 6,
         "components": [{"type": "SpriteRenderer", "sortingOrder": 2,
                         "sprite": rounded((0.9, 0.9), "#f4a261", 0.1, outline="#9c6644",
                                           outlineWidth=0.05)},
                        body(),
                        {"type": "BoxCollider2D", "size": [0.9, 0.9], "density": 1},
                        {"type": "PointerDrag"}]},
        readout("Motion", -4.65, 0.26),
    ]
    return {"format": "pondra-scene/1", "root": {"name": "Tilt", "children": children}}


def fluid_scene():
    solid = 5  # walls over the water, so water pressed against them stays behind them
    children = [camera("#f1f7fb"), title("Hold to pour water"),
                caption("Drag the ball and the crate through it", 3.6, 0.2)]
    children += [
        wall("Floor", (0, -4.45), (5.4, 0.3), "#577590", solid),
        wall("Left Wall", (-2.65, -1.9), (0.3, 5.4), "#577590", solid),
        wall("Right Wall", (2.65, -1.9), (0.3, 5.4), "#577590", solid),
        {"name": "Slope", "position": [-1.2, 0.6], "rotation": -18,
         "components": [{"type": "SpriteRenderer", "sortingOrder": solid,
                         "sprite": rounded((2.6, 0.22), "#90be6d", 0.11)},
                        {"type": "BoxCollider2D", "size": [2.6, 0.22]}]},
        wall("Cup Bottom", (1.4, -1.6), (1.4, 0.16), "#f9844a", solid),
        wall("Cup Left", (0.78, -1.2), (0.16, 0.8), "#f9844a", solid),
        wall("Cup Right", (2.02, -1.2), (0.16, 0.8), "#f9844a", solid),
        # The droplets live apart from the spout, which follows the finger.
        {"name": "Droplets"},
        {"name": "Water", "position": [-1.6, 2.6],
         "components": [{"type": "FluidSpawner", "dropletParent": "../Droplets", "prewarm": 100,
                         "maxCount": 900, "dropInterval": 0.02, "dropVelocity": [0, -2.5],
                         "dropSpread": 0.12, "fillColor": "#3a9ad9", "sortingOrder": 3},
                        {"type": "PourAtPointer"}]},
        {"name": "Ball", "position": [1.2, 1.6], "scale": [0.55, 0.55],
         "components": [{"type": "SpriteRenderer", "sprite": "emoji:🏐", "sortingOrder": 2},
                        body(),
                        {"type": "CircleCollider2D", "radius": 0.6, "density": 1},
                        {"type": "PointerDrag"}]},
        {"name": "Crate", "position": [-1.6, -3.9], "rotation": 4,
         "components": [{"type": "SpriteRenderer", "sortingOrder": 2,
                         "sprite": rounded((0.7, 0.7), "#f4a261", 0.08, outline="#9c6644",
                                           outlineWidth=0.05)},
                        body(),
                        {"type": "BoxCollider2D", "size": [0.7, 0.7], "density": 1},
                        {"type": "PointerDrag"}]},
    ]
    return {"format": "pondra-scene/1", "root": {"name": "Fluid", "children": children}}


def write(name, scene):
    path = os.path.join(ROOT, "content", "scenes", name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=2, ensure_ascii=False)
        f.write("\n")


# Every scene this script writes, in order: tools/content.py reads this list too.
SCENES = [("Slice", slice_scene), ("Dig", dig_scene), ("Draw", draw_scene),
          ("Pinch", pinch_scene), ("Tilt", tilt_scene), ("Fluid", fluid_scene)]

if __name__ == "__main__":
    for scene_name, make_scene in SCENES:
        write(scene_name, make_scene())
