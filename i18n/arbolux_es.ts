<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Arbolux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbolux %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbolux classifies raster imagery into where a class is present and where it is absent. You choose one or more rasters, vector layers whose points, lines or polygons mark where the class is present and where it is absent, and an output GeoTIFF. Arbolux samples every band under those features, trains an OpenCV decision tree or random forest on the samples and writes a one-band 8-bit GeoTIFF on the input&apos;s grid: 1 where it predicts the class, 0 elsewhere. It can keep the training points, median-filter the result and add it to the map. The same classification runs without QGIS as the command arbolux-classify.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 2 or later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built with QGIS %1, Qt %2, GDAL %3 and OpenCV %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read me: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApplyModelAlgorithm</name>
    <message>
        <source>Apply saved model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>classification,decision tree,random forest,model,apply,saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classifies rasters with a tree or forest file an earlier Arbolux run saved (NAME_tree.yaml or NAME_forest.yaml), without training, into a one-band 8-bit GeoTIFF with the input&apos;s grid. Several rasters are stacked band by band first; they must have the bands, in the same order, of the raster the model was trained on. The same model on the same raster gives, byte for byte, the map of the run that trained it.

No model file is written; the NAME_tree.yaml and NAME_forest.yaml an earlier run left beside the output are removed, but the model applied. A model file Arbolux did not write, one cut short or changed, or one of another band count is refused with the reason, and nothing is written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbolux models (*_tree.yaml *_forest.yaml);;YAML files (*.yaml *.yml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classified raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generalised raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence probability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No saved model was given: choose a NAME_tree.yaml or NAME_forest.yaml an earlier run saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rasters to classify, stacked band by band in the order given; they must have the bands, in the same order, of the raster the model was trained on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A NAME_tree.yaml or NAME_forest.yaml an earlier Arbolux run saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generalise the result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also writes NAME_smooth.tif, the result median-filtered with the kernel size below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kernel size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The width in pixels of the median filter of the generalisation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also writes NAME_probability.tif, the presence probability of a saved forest: per pixel the percentage of its trees voting presence (0-100; 255 where the map has no value).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The one-band 8-bit GeoTIFF of the predictions; the other files go beside it under its base name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArboluxEngine</name>
    <message>
        <source>undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  overall accuracy %1, kappa %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  %1: precision %2, recall %3, F1 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  confusion matrix (rows reference, columns predicted absence / presence): absence %1; presence %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 from %3 features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 features)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grouped by training feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grouped by training feature; %1 grouped by %2 x %2 pixel blocks instead, having fewer features than folds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation, %1 folds %2%3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; each fold&apos;s model trained on an even subset of %1 of its samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation layers, %1 presence and %2 absence samples (%3 of them also training pixels):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training fit: overall accuracy %1, kappa %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training samples: %1 presence (%2), %3 absence (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>random forest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decision tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model: %1 (%2); bands: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forest: %1 trees, out-of-bag error %2; variable importance: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cross-validated accuracy %1, kappa %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>validation accuracy %1, kappa %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>training accuracy %1 (no independent estimate)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model of validation fold %1 could not classify its samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenCV could not train or apply the model: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory for this classification. Use fewer or smaller training layers, or a smaller raster.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The classification failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The classification failed with an unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stacking the rasters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>collecting the training data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>training the model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>classifying the raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>generalising the result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saving the files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The raster holds band values that are not whole numbers, which cannot be used as discrete class labels. Uncheck &quot;Output values are discrete class labels&quot; and run again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading rows %1 to %2 of the input raster failed. Check that the file is complete and readable.
Error: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the output raster failed at row %1. Check the free space of its folder.
Error: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started (%2). Check that GDAL&apos;s command-line utilities are installed and on the search path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not finish (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; crashed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; exited with code %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2 pixels from %3, %4 to %5, %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>their CRSs differ (%1 and %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>their pixel sizes differ (%1 x %2 and %3 x %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>their extents differ (%1, and %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot give the stacked raster %1 its bands&apos; no-data values: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no raster to merge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open raster %1 (%2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot stack %1 (%2) and %3 (%4): %5. Bring them onto one grid first (for example with gdalwarp), then run again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot extract band %1 of raster %2 (%3): %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot merge the bands into one raster: the old file %1 cannot be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot merge the bands into one raster: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot merge the bands into one raster: &quot;%1&quot; finished without writing %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GDAL&apos;s GTiff driver is not available. Check the GDAL installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open raster %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kernel size %1 cannot be used; choose an odd size from 1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the classified raster %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The classified raster %1 has no band.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The classified raster %1 is %2 x %3 pixels, but the grid it should have is %4 x %5 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window %1 does not fit the classified raster %2 (%3 x %4 pixels) or its grid (%5 x %6 pixels).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the smoothed raster %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot smooth the classified raster %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the smoothed raster %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot smooth the classified raster %1: not enough memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window %1 holds no pixel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>layer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>presence %1 and absence %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pixels hold both presence and absence samples (%2), so the model is trained on contradicting labels there. Check where these layers overlap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>presence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>absence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only %1 %2 samples were collected (fewer than %3): the model and its accuracy figures are unreliable. Add %2 features.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The accuracy estimate asks for %1 validation folds, but only %2 training samples were collected: each fold needs at least one sample. Choose at most %2 folds, or 0 to skip the estimate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The validation layers gave no sample inside the raster, so the report has no validation part. Check that they overlap the raster and hold features.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The validation layers gave only %1 samples (%2) and no %3 sample inside the raster, so the map cannot be scored on them and the report has no validation part. Give presence and absence validation layers that overlap the raster.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the %2 validation samples lie on pixels that are also training samples, which flatters the validation scores. Use validation features apart from the training features.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No accuracy estimate by cross-validation: all %1 samples lie in one feature and one %2 x %2 pixel block, so no fold can hold them out and still train on %1. Add %1 features, or give validation layers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The validation samples hold band values that are not whole numbers, which the model cannot classify with discrete class labels; the report has no validation part.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 overall accuracy (%2) is much below the accuracy on the training samples (%3): the model may be over-fitted to its training features, and the map is likely less accurate than its fit suggests. Add training features that cover the variety of the scene, or lower the maximum depth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cross-validated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>validation layers&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trained model cannot classify its own training samples. Try the other algorithm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Arbolux run (process %1, %2%3) is writing the files of this output (its lock is %4). Wait until it has finished, or choose another output file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lock file %1 of this output is held by another run, or is not a lock. Wait until the other run has finished, or remove the file if no Arbolux run is writing there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lock file %1 cannot be created there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output raster %1 cannot be created. Choose a folder you can write to and a valid file name.
Error: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model file %1 was trained on a raster of %2 bands, and %3 has %4. Apply it to rasters with the same bands, in the same order, as the one it was trained on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model file %1 cannot be created. Choose a folder you can write to and a valid file name.
Error: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model file %1 cannot be used: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presence probability cannot be given for the saved tree %1 (the shares of its leaves are not in the file); the map is written without it. A saved forest gives it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the stack of the %1 rasters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check that the raster exists and is readable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input raster %1 has no band. Select a raster with bands and run again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The random forest&apos;s variables per split (%1) exceed the raster&apos;s %2 bands. Use at most %2, or 0 for the square root of the band count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window %1 (column, row, width, height) does not lie inside the raster %2, which is %3 x %4 pixels. Choose a window inside the raster.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stacked from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the raster %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run would write %1, which is the model file it applies. Please choose another output file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run would remove %1, which the input raster %2 is made of. Please choose another output file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run would write %1, which the input raster %2 is made of. Please choose another output file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run would remove %1, which is one of the input rasters. Please choose another output file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run would write %1, which is one of the input rasters. Please choose another output file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run would remove %1, which belongs to one of the presence or absence layers. Please choose another output file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run would write %1, which belongs to one of the presence or absence layers. Please choose another output file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no input raster(s) selected or output file is not specified. Please check input and output parameters and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A window run classifies one raster. Stack the rasters into one first (for example into a virtual raster with gdalbuildvrt -separate) and give that one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output %1 is not a file on disk: GDAL&apos;s virtual file systems cannot hold the results. Choose a file in a folder you can write to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output file name %1 has no name before its first dot, and the files written beside it are named after that part. Choose a name such as result.tif.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A run that applies a saved model collects no training points, so it cannot save them. Train a model to save its training points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation layers score the model a run trains, and a run that applies a saved model trains none. Leave out the validation layers, or train the model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A run that only trains a model writes no classified raster, so it cannot apply a saved model, smooth the result, classify a window or write a presence probability.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run would remove %1, which is read-only. Make it writable, or choose another output file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run would replace %1, which is read-only. Make it writable, or choose another output file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The probability raster %1 cannot be created: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completing the output raster %1 failed. Check the free space of its folder.
Error: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completing the probability raster %1 failed.
Error: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 band %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>band %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The accuracy report could not be saved to %1; the classification goes on.
Error: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layer %1 has no CRS: its coordinates are taken to be in the raster&apos;s CRS (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The raster %1 has no CRS: the layers&apos; coordinates are taken to be in its grid&apos;s units, without reprojection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The raster %1 cannot be read under the training layers (%2 samples): %3
Check that the raster, and every file it refers to (a VRT&apos;s sources), exists and is readable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check that the layers overlap the raster and hold features.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All %1 samples under them fall on pixels without data. Choose layers over pixels with data, or check the raster&apos;s no-data value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No training samples were collected from the presence and absence layers. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No training samples were collected for presence. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No training samples were collected for presence. The presence layers may not overlap the raster. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No training samples were collected for absence. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No training samples were collected for absence. The absence layers may not overlap the raster. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 layers gave %2 samples; an even random subset of %3 of them is used (the most per class, set by the maxSamplesPerClass setting or --max-samples).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to vector file failed.
Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are too many training samples (%1). Use smaller presence and absence layers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The classification was cancelled while %1. No file was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trained model cannot be used for prediction (%1). Try the other algorithm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presence probability cannot be given for this model (%1); the map is written without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tree cannot be saved to %1.
Error: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The forest cannot be saved to %1.
Error: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tree could not be saved to %1; the classification goes on without it.
Error: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The forest could not be saved to %1; the classification goes on without it.
Error: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temporary folder &quot;%1&quot; (TMPDIR) is not a folder, and the run keeps its working files there. Set TMPDIR to a folder you can write to, or create that folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create a working folder in the temporary folder %1. Set TMPDIR to a folder you can write to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1 as a vector layer.
Error: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no layer %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no layer named %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArboluxProcessing</name>
    <message>
        <source>No output file was given for &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (odd, %2 to %3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArboluxProvider</name>
    <message>
        <source>Arbolux %1: raster classification with a decision tree or a random forest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Classifier</name>
    <message>
        <source>Arbolux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raster classification using decision tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Arbolux</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassifierDialog</name>
    <message>
        <source>Cannot create the smoothed raster %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square root of the band count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Run the classification and write the output GeoTIFF and its companion files. The dialog stays open for further runs. Enabled once an output file is given.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Close the dialog. During a run it first asks whether to cancel the run; a cancelled run writes nothing.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Cancel the run under way. Everything it has written so far is removed; the files of earlier runs stay as they were.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select output file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbolux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presense or absence layer(s) are not specified.
Please check them and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no input raster(s) selected or output file is not specified. Please check input and output parameters and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No saved model is chosen. Choose a tree or forest file an earlier run saved with the Browse button next to &quot;Use saved model&quot;, or train a model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layer %1 is chosen as both the presence and the absence validation layer, so the map would be scored on the same samples as both classes. Choose two different validation layers, or leave one of them empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done: %p%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A classification is under way. Cancel it and close the dialog?

Cancelling removes everything this run has written; the files of earlier runs stay as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select saved model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbolux models (*_tree.yaml *_forest.yaml);;YAML files (*.yaml *.yml);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The raster layer %1 is no longer in the project. Please select the rasters again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vector layer %1 is no longer in the project. Please choose the presence and absence layers again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The validation layer %1 is no longer in the project. Please choose the validation layers again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result %1 cannot be opened as a raster layer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassifierDialogBase</name>
    <message>
        <source>Arbolux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feature presence layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The vector layer whose points, lines or polygons mark where the class is present (class 1). The raster bands are sampled under its features; its file is only read.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[multiple layers]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose several presence layers at once. Click again to go back to a single layer.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feature absence layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The vector layer whose points, lines or polygons mark where the class is absent (class 0). The raster bands are sampled under its features; its file is only read.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose several absence layers at once. Click again to go back to a single layer.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raster(s) to classify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The raster layer(s) to classify. Select several (Ctrl+click) to stack their bands into one image; the output takes the grid of the stack. Their files are only read.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The classified GeoTIFF this run writes (one 8-bit band: 1 presence, 0 absence). Type a path or use Browse; a name without a folder goes into the last folder used, and &quot;.tif&quot; is added when missing. The tree, training points and smoothed result are written beside it as NAME_tree.yaml, NAME_train_points.shp and NAME_smooth.tif, NAME being the output&apos;s file name up to its first dot.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose the output GeoTIFF in a file dialog.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;After the run, add the output GeoTIFF (and NAME_smooth.tif) to the map as styled layers. A layer that already shows one of these files is reloaded in place, keeping its style.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add result to map canvas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Also write the training samples, with their band values and class, to the shapefile NAME_train_points.shp beside the output.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save point layers to disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Also write NAME_probability.tif beside the output: per pixel the percentage (0-100) of the forest&apos;s trees voting presence, or for a decision tree the share of presence among the training samples in the pixel&apos;s leaf; 255 where the map has no value. Added to the map with a white-to-red ramp when the result is.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence probability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Train one decision tree. The trained tree is saved to NAME_tree.yaml beside the output; a NAME_forest.yaml an earlier forest run left there is removed.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use decision tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Decision tree only: the result is a class label, 1 or 0 (a classification tree: a pixel takes the class most training samples in its leaf have). Uncheck for a regression tree, whose leaves hold the share of presence samples: a pixel is then 1 only in a leaf of presence samples alone. Band values are always compared as numbers, so values not seen in training, fractions included, are classified by the nearest thresholds.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output values are discrete class labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Train a random forest of classification trees (50 by default), each on its own random draw of the training samples; a pixel is presence where at least half of the trees say so. The forest is saved to NAME_forest.yaml beside the output; a NAME_tree.yaml an earlier tree run left there is removed.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use random forest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Train nothing: classify the rasters with a tree or forest file an earlier run saved (NAME_tree.yaml or NAME_forest.yaml), chosen below. The rasters must have the bands, in the same order, of the one the model was trained on. The presence and absence layers are not used, and no model file is written.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use saved model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The saved model that classifies the rasters: a NAME_tree.yaml or NAME_forest.yaml Arbolux wrote. A file Arbolux did not write, one cut short or changed, or a model of another band count is refused with the reason before anything is written.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAME_tree.yaml or NAME_forest.yaml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose the saved model file.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Also write NAME_smooth.tif beside the output: the result median-filtered with the kernel size on the right, which removes isolated pixels. The output itself is kept as it is.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generalize resut using kernel size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Width and height in pixels of the median filter for NAME_smooth.tif (odd sizes only, 1 to 11).&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The parameters of the models a run trains; the defaults suit most scenes. Kept for the next runs.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tree: maximum depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Decision tree: the deepest a leaf may lie below the root (OpenCV grows at most 25 levels).&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tree: minimum samples per node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Decision tree: a node with fewer training samples is not split.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forest: number of trees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Random forest: the number of trees it grows. A pixel is presence where at least half of them say so.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forest: maximum depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Random forest: the deepest a leaf of each tree may lie below its root.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forest: minimum samples per node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Random forest: a node with fewer training samples is not split.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forest: bands tried per split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Random forest: the number of bands drawn at random for each split, at most the band count; 0 tries the square root of the band count.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forest: random seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Random forest: the seed of its random draws of samples and bands. The same seed and inputs give the same forest and map in every run.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy: validation folds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The accuracy estimate in NAME_report.json: the training samples are split into this many folds, all samples of one training feature in one fold, and each fold is scored by a model trained on the others (2 to 100; off: no estimate). The map itself is always classified by the model trained on all samples. Not used with a saved model.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Independent validation layers: features drawn apart from the training layers, sampled like them but never trained on. The map is scored on them in NAME_report.json and in the report shown after the run. Empty: no validation part.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence validation layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The vector layer whose features mark where the class is known to be present, to score the map on (validation figures in NAME_report.json). Never trained on; its file is only read. Leave empty for none. Not used with a saved model.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absence validation layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The vector layer whose features mark where the class is known to be absent, to score the map on (validation figures in NAME_report.json). Never trained on; its file is only read. Leave empty for none. Not used with a saved model.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Progress of the stage under way.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Stages of the run done.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassifyAlgorithm</name>
    <message>
        <source>Classify raster from presence and absence layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>classification,decision tree,random forest,presence,absence,train,supervised</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence layers (class 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absence layers (class 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decision tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random forest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classified raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generalised raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decision tree file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random forest file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy report (NAME_report.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence probability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absence samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classified %1 with the model %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classified %1 from %2 presence and %3 absence samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tree: maximum depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decision tree: the deepest a branch grows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tree: minimum samples per node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decision tree: a node with fewer training samples is not split.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forest: number of trees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random forest: the number of trees it grows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forest: maximum depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random forest: the deepest a branch of each tree grows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forest: minimum samples per node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random forest: a node with fewer training samples is not split.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forest: bands per split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random forest: the bands drawn at random and tried at each split; 0 takes the square root of the band count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forest: random seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random forest: the seed of its random draws; the same seed gives the same forest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trains a decision tree or a random forest on the band values under the presence layers (class 1) and the absence layers (class 0), and predicts every pixel into a one-band 8-bit GeoTIFF with the input&apos;s grid. Several rasters are stacked band by band first.

Beside the output NAME.tif it writes, as the Arbolux dialog does: NAME_tree.yaml (decision tree runs) or NAME_forest.yaml (random forest runs), removing the other kind&apos;s model an earlier run left there; NAME_report.json, the accuracy report (cross-validation folds and validation layers); NAME_train_points.shp (&quot;Save the training points&quot;), NAME_smooth.tif (&quot;Generalise the result&quot;) and NAME_probability.tif (&quot;Presence probability&quot;). The files are put in place only when the whole run succeeds; a failed or cancelled run leaves earlier files as they were.

The model parameters are among the advanced parameters; each parameter&apos;s tooltip says what it does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rasters to classify; several are stacked band by band, in the order given, into one raster of all their bands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vector layers marking where the class is present: every band value under their points, lines and polygons is a training sample of class 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vector layers marking where the class is absent: every band value under their points, lines and polygons is a training sample of class 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model trained on the samples: one decision tree, or a random forest of trees each grown on its own draw of the samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discrete class labels (tree)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decision tree: the leaves hold classes (checked) or the share of presence samples (a regression tree).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the training points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the training samples with their band values and class beside the output as NAME_train_points.shp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generalise the result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also writes NAME_smooth.tif, the result median-filtered with the kernel size below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kernel size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The width in pixels of the median filter of the generalisation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation presence layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation absence layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layers the map is scored on in the accuracy report (NAME_report.json), never trained on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation folds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folds of the cross-validation that estimates the accuracy, grouped by training feature; 0 for no estimate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also writes NAME_probability.tif: per pixel the percentage of the forest&apos;s trees voting presence, or of presence among the training samples in the tree&apos;s leaf (0-100; 255 where the map has no value).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The one-band 8-bit GeoTIFF of the predictions; the other files go beside it under its base name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FoldSpinBox</name>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayerSelectorDialogBase</name>
    <message>
        <source>Select layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The project&apos;s vector layers. Select the ones to sample for this side (Ctrl+click or Shift+click for several) and press OK; their files are only read.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Raster to classify; repeat it to stack the bands of several rasters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vector layer marking presence (class 1): a file, or PATH|layername=NAME; repeatable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vector layer marking absence (class 0): a file, or PATH|layername=NAME; repeatable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output GeoTIFF (&quot;.tif&quot; is appended when missing).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dtree (decision tree, the default) or rtrees (random forest).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decision tree: output values are discrete class labels (the default).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decision tree: treat band values and output as continuous (regression).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum depth of the tree, or of each tree of the forest (%1; default %2 for the tree, %3 for the forest).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A node with fewer training samples is not split (%1; default %2 for the tree, %3 for the forest).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random forest: the number of trees it grows (%1; default %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random forest: the bands tried at each split (%1, at most the band count; default %2, the square root of the band count).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random forest: the seed of its random draws; the same seed gives the same forest (%1; default %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply this tree or forest file that an earlier run saved (NAME_tree.yaml, NAME_forest.yaml) instead of training a model: --presence and --absence are not needed. The raster must have the bands, in the same order, of the one the model was trained on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also write &quot;_smooth.tif&quot;, the result generalised with a K x K median filter (K %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classify (and smooth) only this window of the raster: column and row of its top-left pixel, its width and height. The output is georeferenced to the window; windows put together give the whole raster&apos;s files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the training points as &quot;_train_points.shp&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimate the accuracy by K-fold cross-validation grouped by training feature (%1; default %2; 0 for no estimate).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vector layer of presence the map is scored on, never trained on; repeatable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vector layer of absence the map is scored on, never trained on; repeatable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also write &quot;_probability.tif&quot;: per pixel the percentage of the forest&apos;s trees voting presence, or of presence among the training samples in the tree&apos;s leaf (0-100; 255 where the map has no value).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only train the model and save it at the output&apos;s name (NAME_tree.yaml or NAME_forest.yaml, with NAME_report.json), without classifying the raster; --model then applies it, for example to every tile of a large mosaic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No-data value for input bands that have none (such pixels are not sampled and get 255 in the map); &quot;none&quot; ignores the %1 setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most training samples per class (default %1, or the %2 setting); a class with more is trained on an even random subset, the same on every run. 0: no limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print no progress and no summary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also print the run&apos;s diagnostic lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classifies rasters with a decision tree or a random forest trained on presence and absence layers, and writes a one-band 8-bit GeoTIFF of the predictions.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cannot open %1 for writing: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing %1 failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model file %1 cannot be used: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a tree or forest file written by Arbolux.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its last line, which Arbolux writes to tell a complete file, is missing: the file is truncated, or it was not written by this version of Arbolux. Train the model again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was changed or damaged after Arbolux wrote it (its check line does not match its content). Train the model again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no trained model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbolux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raster classification using decision tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vector layer %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds several layers (%2). Name the one to use: &quot;%1|layername=%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1 as a vector layer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer %1 has no geometry, so it cannot mark presence or absence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trained %1 in %2 s from %3 presence and %4 absence samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classified %1 in %2 s from %3 presence and %4 absence samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classified %1 in %2 s with the model %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 samples on pixels without data were left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pixels have no data: 255 in the map, its no-data value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raster %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RasterStyle</name>
    <message>
        <source>absence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>presence</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunNotice</name>
    <message>
        <source>classified %1 in %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the accuracy report of the run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbolux accuracy report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunOptions</name>
    <message>
        <source>%1 must be a whole number of %2%3 or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be an odd number from %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be 0%2 or from %3 to %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value %1 for %2 is out of range: use %3 to %4. %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value %1 for %2 is out of range: use %3 to %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be 0%2 or from %3 to %4; %5 was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tree: maximum depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the decision tree&apos;s maximum depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tree: minimum samples per node (fewer are not split)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the decision tree&apos;s minimum samples per node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forest: number of trees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the random forest&apos;s number of trees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forest: maximum depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the random forest&apos;s maximum depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forest: minimum samples per node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the random forest&apos;s minimum samples per node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forest: bands tried per split (0: square root of the band count)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the random forest&apos;s variables per split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 tries the square root of the band count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at most the band count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forest: seed of the random draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the random forest&apos;s seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>generalisation: kernel size of the median filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the kernel size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accuracy estimate: cross-validation folds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the number of validation folds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no accuracy estimate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>training: most samples per class (more are thinned to an even random subset)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the most samples per class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no-data value of input bands that have none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the no-data value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: the whole raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>window: column of its top-left pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the window&apos;s column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inside the raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>window: row of its top-left pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the window&apos;s row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>window: width in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the window&apos;s width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>window: height in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the window&apos;s height</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmoothAlgorithm</name>
    <message>
        <source>Generalise classification (median)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>generalize,generalise,median,smooth,filter,classification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces every pixel of a classified raster by the median of the k x k pixels around it (edges repeated), removing isolated pixels. Band 1 is read as 8-bit values; the result is a one-band 8-bit GeoTIFF on the same grid, the file an Arbolux run writes as NAME_smooth.tif.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classified raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kernel size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generalised raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The generalised raster %1 would overwrite the classified raster it is made from. Choose another output file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the generalised raster %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The generalisation was cancelled. No file was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The classified raster to generalise; its band 1 is read as 8-bit values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The width in pixels of the median filter of the generalisation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The generalised one-band 8-bit GeoTIFF, on the grid of the classified raster.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
