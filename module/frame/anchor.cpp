// Anchor for the module object library.
