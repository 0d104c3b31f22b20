"""Contact sheets of baked content, so that art is seen as it is made."""
