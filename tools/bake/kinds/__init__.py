"""The kinds of content. Each is a module here with a function `bake(job)`; see `job.Job`."""

# Module name -> its sources below content/. Files in a folder named "shared" are never sources.
KINDS = {
    "font": "fonts/*.yaml",
    "tunes": "sound/tunes/*.yaml",
    "effects": "sound/effects/*.yaml",
    "pictures": "art/**/*.svg",
    "armatures": "armatures/**/*.yaml",
    "particles": "particles/**/*.yaml",
    "layouts": "layouts/**/*.yaml",
    "tables": "tables/*.yaml",
    "property_list": "GameData.yaml",
    "levels": "levels/*.txt",
}
