// Home of the "design" and "design_plain" resources (placeholder, button face, window icon),
// which the picture generator draws at build time; the program registers them with
// Q_INIT_RESOURCE.
