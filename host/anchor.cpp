// Anchor for the host library.
