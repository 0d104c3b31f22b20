"""The kinds of content. Each is a module here with a function `bake(job)`; see `job.Job`."""

# Module name -> its sources below content/. Files in a folder named "shared" are never sources.
KINDS = {
    "pictures": "art/**/*.svg",
    "armatures": "armatures/**/*.yaml",
    "particles": "particles/**/*.yaml",
}
