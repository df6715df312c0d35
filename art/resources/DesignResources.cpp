// Home of the "design" resource (placeholder, button face, application icon), which the
// picture generator draws at build time; the program registers it with Q_INIT_RESOURCE(design).
