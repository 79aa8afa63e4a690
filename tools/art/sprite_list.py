"""The sprites of one art module, noted in the order its file draws them.

make_sprites.py owns the registry; a module notes its sprites with its own
`sprite` decorator (same arguments) and make_sprites.py registers them with the
module's add(sprite), keeping the file's order and so the manifest's.
"""


class SpriteList:
    def __init__(self):
        self._noted = []

    def sprite(self, *args, **kwargs):
        """Notes a drawing function under make_sprites' sprite() arguments."""
        def deco(fn):
            self._noted.append((args, kwargs, fn))
            return fn
        return deco

    def add(self, sprite):
        """Registers every noted sprite with sprite(), in the order noted."""
        for args, kwargs, fn in self._noted:
            sprite(*args, **kwargs)(fn)
