#include "classifierdialog.h"

void ClassifierDialog::runClassification() {}
