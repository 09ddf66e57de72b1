#!/usr/bin/env python3
"""Adds the helper characters' named clips to resources/Animations/Characters/*.json.

Each character's base clips (idle, jump, cheer, sulk) are drawn by hand; the clips the
level scene's characters name (entrance, fidgets, warning, booster show and throw, win
and fail sequences) are built here from them and from a few shared gestures, so every
name a character's lists use exists. Run again after changing a base clip; the output
is the same for the same input.
    tools/animclips/character_clips.py resources
"""
import copy
import json
import sys
from pathlib import Path

# The limbs each character waves with.
ARMS = {"cat": ("arm_left", "arm_right"), "owl": ("wing_left", "wing_right"),
        "squirrel": ("paw_left", "paw_right")}


def key(t, v):
    return {"time": round(t, 3), "value": v, "curve": "smooth"}


def look_around(head):
    return {"duration": 1.6, "parts": {head: {"rotation": [key(0, 0), key(0.4, 14), key(0.8, 14), key(1.2, -12),
                                                           key(1.6, 0)]}}}


def blink_and_stretch(char):
    left, right = ARMS[char]
    eyes = "eye_left" if char == "owl" else "eyes"
    parts = {
        "body": {"scale": [key(0, [1, 1]), key(0.5, [0.94, 1.1]), key(1.0, [1, 1])]},
        left: {"rotation": [key(0, 0), key(0.5, -120), key(1.0, 0)]},
        right: {"rotation": [key(0, 0), key(0.5, 120), key(1.0, 0)]},
        eyes: {"scale": [key(0, [1, 1]), key(0.45, [1, 0.15]), key(0.6, [1, 1]), key(1.0, [1, 1])]},
    }
    return {"duration": 1.0, "parts": parts}


def throw(char):
    # Wind back, fling forward over the head towards the launcher, settle.
    left, right = ARMS[char]
    return {"duration": 0.9, "parts": {
        right: {"rotation": [key(0, 0), key(0.2, -50), key(0.4, 160), key(0.9, 0)]},
        left: {"rotation": [key(0, 0), key(0.3, 30), key(0.9, 0)]},
        "body": {"rotation": [key(0, 0), key(0.2, -8), key(0.4, 10), key(0.9, 0)],
                 "scale": [key(0, [1, 1]), key(0.2, [1.06, 0.94]), key(0.45, [0.96, 1.06]), key(0.9, [1, 1])]},
    }}


def show_ball(char):
    # A hop with both limbs raised: the booster ball appears above the head.
    left, right = ARMS[char]
    return {"duration": 1.0, "parts": {
        "root": {"position": [key(0, [0, 0]), key(0.3, [0, 0.35]), key(0.6, [0, 0]), key(1.0, [0, 0])]},
        left: {"rotation": [key(0, 0), key(0.3, -150), key(0.8, -150), key(1.0, 0)]},
        right: {"rotation": [key(0, 0), key(0.3, 150), key(0.8, 150), key(1.0, 0)]},
    }}


def warning(char):
    # A quick head shake with the limbs up: "careful, few moves left".
    left, right = ARMS[char]
    return {"duration": 1.2, "parts": {
        "head": {"rotation": [key(0, 0), key(0.15, 12), key(0.3, -12), key(0.45, 12), key(0.6, -12), key(0.8, 0),
                              key(1.2, 0)]},
        left: {"rotation": [key(0, 0), key(0.2, -90), key(0.9, -90), key(1.2, 0)]},
        right: {"rotation": [key(0, 0), key(0.2, 90), key(0.9, 90), key(1.2, 0)]},
    }}


def first_part(clip, seconds):
    # The clip cut at `seconds` (keys after it dropped, one key at the cut kept).
    cut = copy.deepcopy(clip)
    cut["duration"] = seconds
    for tracks in cut["parts"].values():
        for name, keys in tracks.items():
            kept = [k for k in keys if k["time"] <= seconds]
            tracks[name] = kept if kept else keys[:1]
    return cut


def clips_for(char, base):
    idle, jump, cheer, sulk = (base[n] for n in ("idle", "jump", "cheer", "sulk"))
    common = {
        "Start": jump, "Idle": idle, "Idle_Look": look_around("head"), "Idle_Stretch": blink_and_stretch(char),
        "Warning": warning(char), "Win": cheer, "Win_Jump": jump, "Fail": sulk,
        "Fail_Start": first_part(sulk, 0.8), "Booster_Show": show_ball(char), "Throw": throw(char),
        "Idle_Booster": idle,
    }
    return {name: copy.deepcopy(clip) for name, clip in common.items()}


def formatted(data):
    # One line per part and per animated part of a clip, as the hand-drawn files are laid out.
    one = lambda v: json.dumps(v, separators=(", ", ": "))
    lines = ["{", '  "parts": [']
    lines += [",\n".join("    " + one(p) for p in data["parts"])]
    lines += ["  ],", '  "skins": ' + one(data.get("skins", {})) + ",", '  "animations": {']
    clips = []
    for name, clip in data["animations"].items():
        tracks = ",\n".join(f"      {one(part)}: {one(t)}" for part, t in clip["parts"].items())
        clips.append(f'    {one(name)}: {{"duration": {clip["duration"]}, "parts": {{\n{tracks}\n    }}}}')
    lines += [",\n".join(clips), "  }", "}", ""]
    return "\n".join(lines)


def main(root):
    for char in ARMS:
        path = Path(root) / "Animations" / "Characters" / f"{char}.json"
        data = json.loads(path.read_text())
        base = {n: data["animations"][n] for n in ("idle", "jump", "cheer", "sulk")}
        data["animations"] = dict(base)
        data["animations"].update(clips_for(char, base))
        path.write_text(formatted(data))
        print(f"{path}: {len(data['animations'])} clips")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources")
