// Anchor for the SDK stand-in library.
