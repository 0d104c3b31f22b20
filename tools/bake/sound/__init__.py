"""Making sound: a small synthesiser for effects, scores for tunes, and the mastering of both."""
