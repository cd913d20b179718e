// Anchor for the suite stand-in library.
