"""Turns the sources under content/ into the packaged data."""
