"""The palette, drawing vocabulary, shared shapes and recipe kinds that every screen's assets are made with."""
