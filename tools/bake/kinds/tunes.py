"""Tunes and jingles from scores; see docs/formats/sound.md."""
from ..job import check_keys
from ..sound import master
from ..sound.score import perform
from ..sound.signal import mp3

_JINGLE_LEVEL = 2


def bake(job):
    score = job.yaml()
    check_keys(score, {"tempo", "loop", "parts", "sections", "form"}, job.name)
    rows, length = perform(score, master.chance_for(job.name))
    signal = master.loop(rows, length) if score.get("loop") else master.effect(rows.mean(axis=1), _JINGLE_LEVEL)
    job.write(f"Music/{job.name}.mp3", mp3(signal))
