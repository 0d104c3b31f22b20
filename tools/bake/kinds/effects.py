"""Sound effects from recipes; see docs/formats/sound.md."""
from ..job import check_keys
from ..sound import master, synth
from ..sound.signal import mp3, with_room


def bake(job):
    for key, recipe in job.yaml().items():
        recipe = {"layers": recipe} if isinstance(recipe, list) else recipe
        check_keys(recipe, {"layers", "level", "room"}, key)
        chance = master.chance_for(key)
        signal = with_room(synth.render(recipe["layers"], chance), recipe.get("room", 0.18), chance)
        job.write(f"Music/{key.lower()}.mp3", mp3(master.effect(signal, recipe.get("level", 0))))
