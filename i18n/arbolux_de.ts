<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Arbolux</source>
        <translation>Über Arbolux</translation>
    </message>
    <message>
        <source>Arbolux %1</source>
        <translation>Arbolux %1</translation>
    </message>
    <message>
        <source>Arbolux classifies raster imagery into where a class is present and where it is absent. You choose one or more rasters, vector layers whose points, lines or polygons mark where the class is present and where it is absent, and an output GeoTIFF. Arbolux samples every band under those features, trains an OpenCV decision tree or random forest on the samples and writes a one-band 8-bit GeoTIFF on the input&apos;s grid: 1 where it predicts the class, 0 elsewhere. It can keep the training points, median-filter the result and add it to the map. The same classification runs without QGIS as the command arbolux-classify.</source>
        <translation>Arbolux klassifiziert Rasterbilder danach, wo eine Klasse vorkommt und wo nicht. Sie wählen ein oder mehrere Raster, Vektorlayer, deren Punkte, Linien oder Polygone markieren, wo die Klasse vorkommt und wo nicht, und ein Ausgabe-GeoTIFF. Arbolux liest jeden Kanal unter diesen Objekten als Stichproben aus, trainiert darauf einen OpenCV-Entscheidungsbaum oder Random Forest und schreibt ein einkanaliges 8-Bit-GeoTIFF im Raster der Eingabe: 1, wo es die Klasse vorhersagt, sonst 0. Es kann die Trainingspunkte behalten, das Ergebnis mit einem Medianfilter glätten und es der Karte hinzufügen. Dieselbe Klassifikation läuft ohne QGIS als Befehl arbolux-classify.</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 2 or later.</source>
        <translation>Lizenz: GNU General Public License, Version 2 oder später.</translation>
    </message>
    <message>
        <source>Built with QGIS %1, Qt %2, GDAL %3 and OpenCV %4.</source>
        <translation>Erstellt mit QGIS %1, Qt %2, GDAL %3 und OpenCV %4.</translation>
    </message>
    <message>
        <source>Read me: %1</source>
        <translation>Liesmich: %1</translation>
    </message>
</context>
<context>
    <name>ApplyModelAlgorithm</name>
    <message>
        <source>Apply saved model</source>
        <translation>Gespeichertes Modell anwenden</translation>
    </message>
    <message>
        <source>classification,decision tree,random forest,model,apply,saved</source>
        <translation>Klassifikation,Entscheidungsbaum,Random Forest,Modell,anwenden,gespeichert</translation>
    </message>
    <message>
        <source>Arbolux models (*_tree.yaml *_forest.yaml);;YAML files (*.yaml *.yml)</source>
        <translation>Arbolux-Modelle (*_tree.yaml *_forest.yaml);;YAML-Dateien (*.yaml *.yml)</translation>
    </message>
    <message>
        <source>Classified raster</source>
        <translation>Klassifiziertes Raster</translation>
    </message>
    <message>
        <source>Generalised raster</source>
        <translation>Generalisiertes Raster</translation>
    </message>
    <message>
        <source>Presence probability</source>
        <translation>Präsenzwahrscheinlichkeit</translation>
    </message>
    <message>
        <source>No saved model was given: choose a NAME_tree.yaml or NAME_forest.yaml an earlier run saved.</source>
        <translation>Es wurde kein gespeichertes Modell angegeben: Wählen Sie eine NAME_tree.yaml oder NAME_forest.yaml, die ein früherer Lauf gespeichert hat.</translation>
    </message>
    <message>
        <source>Rasters</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>The rasters to classify, stacked band by band in the order given; they must have the bands, in the same order, of the raster the model was trained on.</source>
        <translation>Die zu klassifizierenden Raster, Kanal für Kanal in der angegebenen Reihenfolge gestapelt; sie müssen die Kanäle, in derselben Reihenfolge, des Rasters haben, auf dem das Modell trainiert wurde.</translation>
    </message>
    <message>
        <source>Saved model</source>
        <translation>Gespeichertes Modell</translation>
    </message>
    <message>
        <source>A NAME_tree.yaml or NAME_forest.yaml an earlier Arbolux run saved.</source>
        <translation>Eine NAME_tree.yaml oder NAME_forest.yaml, die ein früherer Arbolux-Lauf gespeichert hat.</translation>
    </message>
    <message>
        <source>Generalise the result</source>
        <translation>Ergebnis generalisieren</translation>
    </message>
    <message>
        <source>Kernel size</source>
        <translation>Kernelgröße</translation>
    </message>
    <message>
        <source>Also writes NAME_probability.tif, the presence probability of a saved forest: per pixel the percentage of its trees voting presence (0-100; 255 where the map has no value).</source>
        <translation>Schreibt zusätzlich NAME_probability.tif, die Präsenzwahrscheinlichkeit eines gespeicherten Waldes: je Pixel der Prozentsatz seiner Bäume, die für Präsenz stimmen (0–100; 255, wo die Karte keinen Wert hat).</translation>
    </message>
    <message>
        <source>The one-band 8-bit GeoTIFF of the predictions; the other files go beside it under its base name.</source>
        <translation>Das einkanalige 8-Bit-GeoTIFF der Vorhersagen; die übrigen Dateien werden unter seinem Basisnamen daneben geschrieben.</translation>
    </message>
    <message>
        <source>Classifies rasters with a tree or forest file an earlier Arbolux run saved (NAME_tree.yaml or NAME_forest.yaml), without training, into a one-band 8-bit GeoTIFF with the input&apos;s grid. Several rasters are stacked band by band first; they must have the bands, in the same order, of the raster the model was trained on. The same model on the same raster gives, byte for byte, the map of the run that trained it. A model trained from layers with a class field keeps its classes: the map holds their codes with their colours and names, NAME.qml beside it gives QGIS the same look, the generalisation is a majority filter and the probability has one band per class.

No model file is written; the NAME_tree.yaml and NAME_forest.yaml an earlier run left beside the output are removed, but the model applied. A model file Arbolux did not write, one cut short or changed, or one of another band count is refused with the reason, and nothing is written.</source>
        <translation>Klassifiziert Raster mit einer Baum- oder Wald-Datei, die ein früherer Arbolux-Lauf gespeichert hat (NAME_tree.yaml oder NAME_forest.yaml), ohne Training, in ein einkanaliges 8-Bit-GeoTIFF im Raster der Eingabe. Mehrere Raster werden zuerst Kanal für Kanal gestapelt; sie müssen die Kanäle, in derselben Reihenfolge, des Rasters haben, auf dem das Modell trainiert wurde. Dasselbe Modell auf demselben Raster ergibt Byte für Byte die Karte des Laufs, der es trainiert hat. Ein Modell, das aus Layern mit einem Klassenfeld trainiert wurde, behält seine Klassen: Die Karte enthält ihre Codes mit ihren Farben und Namen, NAME.qml daneben gibt QGIS dasselbe Aussehen, die Generalisierung ist ein Mehrheitsfilter und die Wahrscheinlichkeit hat einen Kanal je Klasse.

Es wird keine Modelldatei geschrieben; die NAME_tree.yaml und NAME_forest.yaml, die ein früherer Lauf neben der Ausgabe hinterlassen hat, werden entfernt, nicht aber das angewandte Modell. Eine Modelldatei, die Arbolux nicht geschrieben hat, eine gekürzte oder veränderte oder eine mit anderer Kanalzahl wird mit Begründung abgelehnt, und es wird nichts geschrieben.</translation>
    </message>
    <message>
        <source>Also writes NAME_smooth.tif, the result median-filtered (a map of classes: majority-filtered) with the kernel size below.</source>
        <translation>Schreibt zusätzlich NAME_smooth.tif, das mit der unten angegebenen Kernelgröße mediangefilterte (bei einer Klassenkarte: mehrheitsgefilterte) Ergebnis.</translation>
    </message>
    <message>
        <source>The width in pixels of the median (or majority) filter of the generalisation.</source>
        <translation>Die Breite des Median- (oder Mehrheits-)Filters der Generalisierung in Pixeln.</translation>
    </message>
    <message>
        <source>Map style (NAME.qml)</source>
        <translation>Kartenstil (NAME.qml)</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Klassen</translation>
    </message>
</context>
<context>
    <name>ArboluxEngine</name>
    <message>
        <source>undefined</source>
        <translation>undefiniert</translation>
    </message>
    <message>
        <source>  overall accuracy %1, kappa %2</source>
        <translation>  Gesamtgenauigkeit %1, Kappa %2</translation>
    </message>
    <message>
        <source>  %1: precision %2, recall %3, F1 %4</source>
        <translation>  %1: Präzision %2, Trefferquote %3, F1 %4</translation>
    </message>
    <message>
        <source>  confusion matrix (rows reference, columns predicted absence / presence): absence %1; presence %2</source>
        <translation>  Konfusionsmatrix (Zeilen Referenz, Spalten vorhergesagt Absenz / Präsenz): Absenz %1; Präsenz %2</translation>
    </message>
    <message>
        <source>%1: %2 from %3 features</source>
        <translation>%1: %2 aus %3 Objekten</translation>
    </message>
    <message>
        <source>%1 (%2 features)</source>
        <translation>%1 (%2 Objekte)</translation>
    </message>
    <message>
        <source>grouped by training feature</source>
        <translation>gruppiert nach Trainingsobjekt</translation>
    </message>
    <message>
        <source>grouped by training feature; %1 grouped by %2 x %2 pixel blocks instead, having fewer features than folds</source>
        <translation>gruppiert nach Trainingsobjekt; %1 stattdessen nach Blöcken von %2 x %2 Pixeln gruppiert, da weniger Objekte als Teilmengen vorhanden sind</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Cross-validation, %1 folds %2%3:</source>
        <translation>Kreuzvalidierung, %1 Teilmengen %2%3:</translation>
    </message>
    <message>
        <source>; each fold&apos;s model trained on an even subset of %1 of its samples</source>
        <translation>; das Modell jeder Teilmenge wurde auf einer gleichmäßigen Auswahl von %1 ihrer Stichproben trainiert</translation>
    </message>
    <message>
        <source>Validation layers, %1 presence and %2 absence samples (%3 of them also training pixels):</source>
        <translation>Validierungslayer, %1 Präsenz- und %2 Absenzstichproben (%3 davon auch Trainingspixel):</translation>
    </message>
    <message>
        <source>Training fit: overall accuracy %1, kappa %2</source>
        <translation>Anpassung an die Trainingsdaten: Gesamtgenauigkeit %1, Kappa %2</translation>
    </message>
    <message>
        <source>Training samples: %1 presence (%2), %3 absence (%4)</source>
        <translation>Trainingsstichproben: %1 Präsenz (%2), %3 Absenz (%4)</translation>
    </message>
    <message>
        <source>random forest</source>
        <translation>Random Forest</translation>
    </message>
    <message>
        <source>decision tree</source>
        <translation>Entscheidungsbaum</translation>
    </message>
    <message>
        <source>Model: %1 (%2); bands: %3</source>
        <translation>Modell: %1 (%2); Kanäle: %3</translation>
    </message>
    <message>
        <source>Forest: %1 trees, out-of-bag error %2; variable importance: %3</source>
        <translation>Wald: %1 Bäume, Out-of-Bag-Fehler %2; Variablenwichtigkeit: %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>cross-validated accuracy %1, kappa %2</source>
        <translation>kreuzvalidierte Genauigkeit %1, Kappa %2</translation>
    </message>
    <message>
        <source>validation accuracy %1, kappa %2</source>
        <translation>Validierungsgenauigkeit %1, Kappa %2</translation>
    </message>
    <message>
        <source>training accuracy %1 (no independent estimate)</source>
        <translation>Trainingsgenauigkeit %1 (keine unabhängige Schätzung)</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 Warnung</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 Warnungen</translation>
    </message>
    <message>
        <source>The model of validation fold %1 could not classify its samples.</source>
        <translation>Das Modell der Validierungsteilmenge %1 konnte ihre Stichproben nicht klassifizieren.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>kein Grund angegeben</translation>
    </message>
    <message>
        <source>OpenCV could not train or apply the model: %1</source>
        <translation>OpenCV konnte das Modell nicht trainieren oder anwenden: %1</translation>
    </message>
    <message>
        <source>There is not enough memory for this classification. Use fewer or smaller training layers, or a smaller raster.</source>
        <translation>Für diese Klassifikation reicht der Arbeitsspeicher nicht. Verwenden Sie weniger oder kleinere Trainingslayer oder ein kleineres Raster.</translation>
    </message>
    <message>
        <source>The classification failed: %1</source>
        <translation>Die Klassifikation ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The classification failed with an unknown error.</source>
        <translation>Die Klassifikation ist mit einem unbekannten Fehler fehlgeschlagen.</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>stacking the rasters</source>
        <translation>Stapeln der Raster</translation>
    </message>
    <message>
        <source>collecting the training data</source>
        <translation>Sammeln der Trainingsdaten</translation>
    </message>
    <message>
        <source>training the model</source>
        <translation>Trainieren des Modells</translation>
    </message>
    <message>
        <source>classifying the raster</source>
        <translation>Klassifizieren des Rasters</translation>
    </message>
    <message>
        <source>generalising the result</source>
        <translation>Generalisieren des Ergebnisses</translation>
    </message>
    <message>
        <source>saving the files</source>
        <translation>Speichern der Dateien</translation>
    </message>
    <message>
        <source>The raster holds band values that are not whole numbers, which cannot be used as discrete class labels. Uncheck &quot;Output values are discrete class labels&quot; and run again.</source>
        <translation>Das Raster enthält Kanalwerte, die keine ganzen Zahlen sind und daher nicht als diskrete Klassenbezeichnungen dienen können. Deaktivieren Sie „Ausgabewerte sind diskrete Klassenbezeichnungen“ und starten Sie erneut.</translation>
    </message>
    <message>
        <source>Reading rows %1 to %2 of the input raster failed. Check that the file is complete and readable.
Error: %3</source>
        <translation>Das Lesen der Zeilen %1 bis %2 des Eingaberasters ist fehlgeschlagen. Prüfen Sie, ob die Datei vollständig und lesbar ist.
Fehler: %3</translation>
    </message>
    <message>
        <source>Writing the output raster failed at row %1. Check the free space of its folder.
Error: %2</source>
        <translation>Das Schreiben des Ausgaberasters ist in Zeile %1 fehlgeschlagen. Prüfen Sie den freien Speicherplatz in seinem Ordner.
Fehler: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started (%2). Check that GDAL&apos;s command-line utilities are installed and on the search path.</source>
        <translation>„%1“ konnte nicht gestartet werden (%2). Prüfen Sie, ob die Kommandozeilenprogramme von GDAL installiert und im Suchpfad sind.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not finish (%2).</source>
        <translation>„%1“ wurde nicht beendet (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; crashed.</source>
        <translation>„%1“ ist abgestürzt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exited with code %2.</source>
        <translation>„%1“ wurde mit dem Code %2 beendet.</translation>
    </message>
    <message>
        <source>%1 x %2 pixels from %3, %4 to %5, %6</source>
        <translation>%1 x %2 Pixel von %3, %4 bis %5, %6</translation>
    </message>
    <message>
        <source>their CRSs differ (%1 and %2)</source>
        <translation>ihre KBS unterscheiden sich (%1 und %2)</translation>
    </message>
    <message>
        <source>their pixel sizes differ (%1 x %2 and %3 x %4)</source>
        <translation>ihre Pixelgrößen unterscheiden sich (%1 x %2 und %3 x %4)</translation>
    </message>
    <message>
        <source>their extents differ (%1, and %2)</source>
        <translation>ihre Ausdehnungen unterscheiden sich (%1, und %2)</translation>
    </message>
    <message>
        <source>Cannot give the stacked raster %1 its bands&apos; no-data values: %2</source>
        <translation>Dem gestapelten Raster %1 können die NoData-Werte seiner Kanäle nicht zugewiesen werden: %2</translation>
    </message>
    <message>
        <source>There is no raster to merge.</source>
        <translation>Es gibt kein Raster zum Zusammenführen.</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>Das Arbeitsverzeichnis %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Cannot open raster %1 (%2): %3</source>
        <translation>Das Raster %1 (%2) kann nicht geöffnet werden: %3</translation>
    </message>
    <message>
        <source>Cannot stack %1 (%2) and %3 (%4): %5. Bring them onto one grid first (for example with gdalwarp), then run again.</source>
        <translation>%1 (%2) und %3 (%4) können nicht gestapelt werden: %5. Bringen Sie sie zuerst auf ein gemeinsames Raster (zum Beispiel mit gdalwarp) und starten Sie dann erneut.</translation>
    </message>
    <message>
        <source>Cannot extract band %1 of raster %2 (%3): %4</source>
        <translation>Kanal %1 des Rasters %2 (%3) kann nicht extrahiert werden: %4</translation>
    </message>
    <message>
        <source>Cannot merge the bands into one raster: the old file %1 cannot be removed.</source>
        <translation>Die Kanäle können nicht zu einem Raster zusammengeführt werden: Die alte Datei %1 kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Cannot merge the bands into one raster: %1</source>
        <translation>Die Kanäle können nicht zu einem Raster zusammengeführt werden: %1</translation>
    </message>
    <message>
        <source>Cannot merge the bands into one raster: &quot;%1&quot; finished without writing %2.</source>
        <translation>Die Kanäle können nicht zu einem Raster zusammengeführt werden: „%1“ wurde beendet, ohne %2 zu schreiben.</translation>
    </message>
    <message>
        <source>GDAL&apos;s GTiff driver is not available. Check the GDAL installation.</source>
        <translation>Der GTiff-Treiber von GDAL ist nicht verfügbar. Prüfen Sie die GDAL-Installation.</translation>
    </message>
    <message>
        <source>Cannot open raster %1: %2</source>
        <translation>Das Raster %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>The kernel size %1 cannot be used; choose an odd size from 1 to %2.</source>
        <translation>Die Kernelgröße %1 ist nicht verwendbar; wählen Sie eine ungerade Größe von 1 bis %2.</translation>
    </message>
    <message>
        <source>Cannot read the classified raster %1: %2</source>
        <translation>Das klassifizierte Raster %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The classified raster %1 has no band.</source>
        <translation>Das klassifizierte Raster %1 hat keinen Kanal.</translation>
    </message>
    <message>
        <source>The classified raster %1 is %2 x %3 pixels, but the grid it should have is %4 x %5 pixels.</source>
        <translation>Das klassifizierte Raster %1 hat %2 x %3 Pixel, das Raster, das es haben sollte, aber %4 x %5 Pixel.</translation>
    </message>
    <message>
        <source>The window %1 does not fit the classified raster %2 (%3 x %4 pixels) or its grid (%5 x %6 pixels).</source>
        <translation>Das Fenster %1 passt nicht in das klassifizierte Raster %2 (%3 x %4 Pixel) oder sein Gitter (%5 x %6 Pixel).</translation>
    </message>
    <message>
        <source>Cannot create the smoothed raster %1: %2</source>
        <translation>Das geglättete Raster %1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Cannot smooth the classified raster %1: %2</source>
        <translation>Das klassifizierte Raster %1 kann nicht geglättet werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the smoothed raster %1: %2</source>
        <translation>Das geglättete Raster %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot smooth the classified raster %1: not enough memory.</source>
        <translation>Das klassifizierte Raster %1 kann nicht geglättet werden: nicht genug Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>The window %1 holds no pixel.</source>
        <translation>Das Fenster %1 enthält kein Pixel.</translation>
    </message>
    <message>
        <source>layer %1</source>
        <translation>Layer %1</translation>
    </message>
    <message>
        <source>presence %1 and absence %2: %3</source>
        <translation>Präsenz %1 und Absenz %2: %3</translation>
    </message>
    <message>
        <source>%1 pixels hold both presence and absence samples (%2), so the model is trained on contradicting labels there. Check where these layers overlap.</source>
        <translation>%1 Pixel enthalten sowohl Präsenz- als auch Absenzstichproben (%2), sodass das Modell dort mit widersprüchlichen Klassen trainiert wird. Prüfen Sie, wo sich diese Layer überlappen.</translation>
    </message>
    <message>
        <source>presence</source>
        <translation>Präsenz</translation>
    </message>
    <message>
        <source>absence</source>
        <translation>Absenz</translation>
    </message>
    <message>
        <source>Only %1 %2 samples were collected (fewer than %3): the model and its accuracy figures are unreliable. Add %2 features.</source>
        <translation>Es wurden nur %1 Stichproben der Klasse %2 gesammelt (weniger als %3): Das Modell und seine Genauigkeitswerte sind unzuverlässig. Fügen Sie Objekte der Klasse %2 hinzu.</translation>
    </message>
    <message>
        <source>The accuracy estimate asks for %1 validation folds, but only %2 training samples were collected: each fold needs at least one sample. Choose at most %2 folds, or 0 to skip the estimate.</source>
        <translation>Die Genauigkeitsschätzung verlangt %1 Validierungsteilmengen, es wurden aber nur %2 Trainingsstichproben gesammelt: Jede Teilmenge braucht mindestens eine Stichprobe. Wählen Sie höchstens %2 Teilmengen oder 0, um die Schätzung auszulassen.</translation>
    </message>
    <message>
        <source>The validation layers gave no sample inside the raster, so the report has no validation part. Check that they overlap the raster and hold features.</source>
        <translation>Die Validierungslayer ergaben keine Stichprobe innerhalb des Rasters, daher hat der Bericht keinen Validierungsteil. Prüfen Sie, ob sie das Raster überlappen und Objekte enthalten.</translation>
    </message>
    <message>
        <source>The validation layers gave only %1 samples (%2) and no %3 sample inside the raster, so the map cannot be scored on them and the report has no validation part. Give presence and absence validation layers that overlap the raster.</source>
        <translation>Die Validierungslayer ergaben nur %1 Stichproben (%2) und keine Stichprobe der Klasse %3 innerhalb des Rasters, daher kann die Karte nicht an ihnen bewertet werden, und der Bericht hat keinen Validierungsteil. Geben Sie Präsenz- und Absenz-Validierungslayer an, die das Raster überlappen.</translation>
    </message>
    <message>
        <source>%1 of the %2 validation samples lie on pixels that are also training samples, which flatters the validation scores. Use validation features apart from the training features.</source>
        <translation>%1 der %2 Validierungsstichproben liegen auf Pixeln, die auch Trainingsstichproben sind, was die Validierungswerte beschönigt. Verwenden Sie Validierungsobjekte abseits der Trainingsobjekte.</translation>
    </message>
    <message>
        <source>No accuracy estimate by cross-validation: all %1 samples lie in one feature and one %2 x %2 pixel block, so no fold can hold them out and still train on %1. Add %1 features, or give validation layers.</source>
        <translation>Keine Genauigkeitsschätzung durch Kreuzvalidierung: Alle %1-Stichproben liegen in einem Objekt und einem Block von %2 x %2 Pixeln, sodass keine Teilmenge sie zurückhalten und trotzdem auf %1 trainieren kann. Fügen Sie %1-Objekte hinzu oder geben Sie Validierungslayer an.</translation>
    </message>
    <message>
        <source>The validation samples hold band values that are not whole numbers, which the model cannot classify with discrete class labels; the report has no validation part.</source>
        <translation>Die Validierungsstichproben enthalten Kanalwerte, die keine ganzen Zahlen sind und die das Modell mit diskreten Klassenbezeichnungen nicht klassifizieren kann; der Bericht hat keinen Validierungsteil.</translation>
    </message>
    <message>
        <source>The %1 overall accuracy (%2) is much below the accuracy on the training samples (%3): the model may be over-fitted to its training features, and the map is likely less accurate than its fit suggests. Add training features that cover the variety of the scene, or lower the maximum depth.</source>
        <translation>Die Gesamtgenauigkeit %1 (%2) liegt weit unter der Genauigkeit auf den Trainingsstichproben (%3): Das Modell ist möglicherweise an seine Trainingsobjekte überangepasst, und die Karte ist wahrscheinlich ungenauer, als ihre Anpassung vermuten lässt. Fügen Sie Trainingsobjekte hinzu, die die Vielfalt der Szene abdecken, oder verringern Sie die maximale Tiefe.</translation>
    </message>
    <message>
        <source>cross-validated</source>
        <translation>der Kreuzvalidierung</translation>
    </message>
    <message>
        <source>validation layers&apos;</source>
        <translation>der Validierungslayer</translation>
    </message>
    <message>
        <source>The trained model cannot classify its own training samples. Try the other algorithm.</source>
        <translation>Das trainierte Modell kann seine eigenen Trainingsstichproben nicht klassifizieren. Versuchen Sie den anderen Algorithmus.</translation>
    </message>
    <message>
        <source> on %1</source>
        <translation> auf %1</translation>
    </message>
    <message>
        <source>Another Arbolux run (process %1, %2%3) is writing the files of this output (its lock is %4). Wait until it has finished, or choose another output file.</source>
        <translation>Ein anderer Arbolux-Lauf (Prozess %1, %2%3) schreibt die Dateien dieser Ausgabe (seine Sperrdatei ist %4). Warten Sie, bis er fertig ist, oder wählen Sie eine andere Ausgabedatei.</translation>
    </message>
    <message>
        <source>unknown program</source>
        <translation>unbekanntes Programm</translation>
    </message>
    <message>
        <source>The lock file %1 of this output is held by another run, or is not a lock. Wait until the other run has finished, or remove the file if no Arbolux run is writing there.</source>
        <translation>Die Sperrdatei %1 dieser Ausgabe wird von einem anderen Lauf gehalten oder ist keine Sperrdatei. Warten Sie, bis der andere Lauf fertig ist, oder entfernen Sie die Datei, wenn kein Arbolux-Lauf dort schreibt.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be created there.</source>
        <translation>Die Sperrdatei %1 kann dort nicht erstellt werden.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 ist ein Ordner.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>The output raster %1 cannot be created. Choose a folder you can write to and a valid file name.
Error: %2</source>
        <translation>Das Ausgaberaster %1 kann nicht erstellt werden. Wählen Sie einen Ordner, in den Sie schreiben können, und einen gültigen Dateinamen.
Fehler: %2</translation>
    </message>
    <message>
        <source>The model file %1 was trained on a raster of %2 bands, and %3 has %4. Apply it to rasters with the same bands, in the same order, as the one it was trained on.</source>
        <translation>Die Modelldatei %1 wurde auf einem Raster mit %2 Kanälen trainiert, %3 hat aber %4. Wenden Sie sie auf Raster mit denselben Kanälen in derselben Reihenfolge an wie das, auf dem sie trainiert wurde.</translation>
    </message>
    <message>
        <source>The model file %1 cannot be created. Choose a folder you can write to and a valid file name.
Error: %2</source>
        <translation>Die Modelldatei %1 kann nicht erstellt werden. Wählen Sie einen Ordner, in den Sie schreiben können, und einen gültigen Dateinamen.
Fehler: %2</translation>
    </message>
    <message>
        <source>The model file %1 cannot be used: %2</source>
        <translation>Die Modelldatei %1 ist nicht verwendbar: %2</translation>
    </message>
    <message>
        <source>The presence probability cannot be given for the saved tree %1 (the shares of its leaves are not in the file); the map is written without it. A saved forest gives it.</source>
        <translation>Für den gespeicherten Baum %1 kann keine Präsenzwahrscheinlichkeit angegeben werden (die Anteile seiner Blätter stehen nicht in der Datei); die Karte wird ohne sie geschrieben. Ein gespeicherter Wald liefert sie.</translation>
    </message>
    <message>
        <source>the stack of the %1 rasters</source>
        <translation>der Stapel der %1 Raster</translation>
    </message>
    <message>
        <source>Please check that the raster exists and is readable.</source>
        <translation>Prüfen Sie, ob das Raster existiert und lesbar ist.</translation>
    </message>
    <message>
        <source>The input raster %1 has no band. Select a raster with bands and run again.</source>
        <translation>Das Eingaberaster %1 hat keinen Kanal. Wählen Sie ein Raster mit Kanälen und starten Sie erneut.</translation>
    </message>
    <message>
        <source>The random forest&apos;s variables per split (%1) exceed the raster&apos;s %2 bands. Use at most %2, or 0 for the square root of the band count.</source>
        <translation>Die Variablen je Teilung des Random Forest (%1) übersteigen die %2 Kanäle des Rasters. Verwenden Sie höchstens %2 oder 0 für die Quadratwurzel der Kanalzahl.</translation>
    </message>
    <message>
        <source>The window %1 (column, row, width, height) does not lie inside the raster %2, which is %3 x %4 pixels. Choose a window inside the raster.</source>
        <translation>Das Fenster %1 (Spalte, Zeile, Breite, Höhe) liegt nicht innerhalb des Rasters %2, das %3 x %4 Pixel groß ist. Wählen Sie ein Fenster innerhalb des Rasters.</translation>
    </message>
    <message>
        <source>stacked from %1</source>
        <translation>gestapelt aus %1</translation>
    </message>
    <message>
        <source>the raster %1</source>
        <translation>das Raster %1</translation>
    </message>
    <message>
        <source>The run would write %1, which is the model file it applies. Please choose another output file.</source>
        <translation>Der Lauf würde %1 schreiben, die Modelldatei, die er anwendet. Bitte wählen Sie eine andere Ausgabedatei.</translation>
    </message>
    <message>
        <source>The run would remove %1, which the input raster %2 is made of. Please choose another output file.</source>
        <translation>Der Lauf würde %1 entfernen, aus dem das Eingaberaster %2 besteht. Bitte wählen Sie eine andere Ausgabedatei.</translation>
    </message>
    <message>
        <source>The run would write %1, which the input raster %2 is made of. Please choose another output file.</source>
        <translation>Der Lauf würde %1 schreiben, aus dem das Eingaberaster %2 besteht. Bitte wählen Sie eine andere Ausgabedatei.</translation>
    </message>
    <message>
        <source>The run would remove %1, which is one of the input rasters. Please choose another output file.</source>
        <translation>Der Lauf würde %1 entfernen, eines der Eingaberaster. Bitte wählen Sie eine andere Ausgabedatei.</translation>
    </message>
    <message>
        <source>The run would write %1, which is one of the input rasters. Please choose another output file.</source>
        <translation>Der Lauf würde %1 schreiben, eines der Eingaberaster. Bitte wählen Sie eine andere Ausgabedatei.</translation>
    </message>
    <message>
        <source>The run would remove %1, which belongs to one of the presence or absence layers. Please choose another output file.</source>
        <translation>Der Lauf würde %1 entfernen, das zu einem der Präsenz- oder Absenzlayer gehört. Bitte wählen Sie eine andere Ausgabedatei.</translation>
    </message>
    <message>
        <source>The run would write %1, which belongs to one of the presence or absence layers. Please choose another output file.</source>
        <translation>Der Lauf würde %1 schreiben, das zu einem der Präsenz- oder Absenzlayer gehört. Bitte wählen Sie eine andere Ausgabedatei.</translation>
    </message>
    <message>
        <source>There are no input raster(s) selected or output file is not specified. Please check input and output parameters and try again.</source>
        <translation>Es ist kein Eingaberaster ausgewählt oder keine Ausgabedatei angegeben. Bitte prüfen Sie die Ein- und Ausgabeparameter und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>A window run classifies one raster. Stack the rasters into one first (for example into a virtual raster with gdalbuildvrt -separate) and give that one.</source>
        <translation>Ein Fensterlauf klassifiziert ein einzelnes Raster. Stapeln Sie die Raster zuerst zu einem (zum Beispiel in ein virtuelles Raster mit gdalbuildvrt -separate) und geben Sie dieses an.</translation>
    </message>
    <message>
        <source>The output %1 is not a file on disk: GDAL&apos;s virtual file systems cannot hold the results. Choose a file in a folder you can write to.</source>
        <translation>Die Ausgabe %1 ist keine Datei auf dem Datenträger: Die virtuellen Dateisysteme von GDAL können die Ergebnisse nicht aufnehmen. Wählen Sie eine Datei in einem Ordner, in den Sie schreiben können.</translation>
    </message>
    <message>
        <source>The output file name %1 has no name before its first dot, and the files written beside it are named after that part. Choose a name such as result.tif.</source>
        <translation>Der Ausgabedateiname %1 hat keinen Namen vor seinem ersten Punkt, und die daneben geschriebenen Dateien werden nach diesem Teil benannt. Wählen Sie einen Namen wie result.tif.</translation>
    </message>
    <message>
        <source>A run that applies a saved model collects no training points, so it cannot save them. Train a model to save its training points.</source>
        <translation>Ein Lauf, der ein gespeichertes Modell anwendet, sammelt keine Trainingspunkte und kann sie daher nicht speichern. Trainieren Sie ein Modell, um seine Trainingspunkte zu speichern.</translation>
    </message>
    <message>
        <source>Validation layers score the model a run trains, and a run that applies a saved model trains none. Leave out the validation layers, or train the model.</source>
        <translation>Validierungslayer bewerten das Modell, das ein Lauf trainiert, und ein Lauf, der ein gespeichertes Modell anwendet, trainiert keines. Lassen Sie die Validierungslayer weg oder trainieren Sie das Modell.</translation>
    </message>
    <message>
        <source>A run that only trains a model writes no classified raster, so it cannot apply a saved model, smooth the result, classify a window or write a presence probability.</source>
        <translation>Ein Lauf, der nur ein Modell trainiert, schreibt kein klassifiziertes Raster und kann daher weder ein gespeichertes Modell anwenden noch das Ergebnis glätten, ein Fenster klassifizieren oder eine Präsenzwahrscheinlichkeit schreiben.</translation>
    </message>
    <message>
        <source>The run would remove %1, which is read-only. Make it writable, or choose another output file.</source>
        <translation>Der Lauf würde %1 entfernen, das schreibgeschützt ist. Machen Sie es beschreibbar oder wählen Sie eine andere Ausgabedatei.</translation>
    </message>
    <message>
        <source>The run would replace %1, which is read-only. Make it writable, or choose another output file.</source>
        <translation>Der Lauf würde %1 ersetzen, das schreibgeschützt ist. Machen Sie es beschreibbar oder wählen Sie eine andere Ausgabedatei.</translation>
    </message>
    <message>
        <source>The probability raster %1 cannot be created: %2</source>
        <translation>Das Wahrscheinlichkeitsraster %1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Completing the output raster %1 failed. Check the free space of its folder.
Error: %2</source>
        <translation>Das Fertigstellen des Ausgaberasters %1 ist fehlgeschlagen. Prüfen Sie den freien Speicherplatz in seinem Ordner.
Fehler: %2</translation>
    </message>
    <message>
        <source>Completing the probability raster %1 failed.
Error: %2</source>
        <translation>Das Fertigstellen des Wahrscheinlichkeitsrasters %1 ist fehlgeschlagen.
Fehler: %2</translation>
    </message>
    <message>
        <source>%1 band %2</source>
        <translation>%1 Kanal %2</translation>
    </message>
    <message>
        <source>band %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>The accuracy report could not be saved to %1; the classification goes on.
Error: %2</source>
        <translation>Der Genauigkeitsbericht konnte nicht unter %1 gespeichert werden; die Klassifikation läuft weiter.
Fehler: %2</translation>
    </message>
    <message>
        <source>The layer %1 has no CRS: its coordinates are taken to be in the raster&apos;s CRS (%2).</source>
        <translation>Der Layer %1 hat kein KBS: Seine Koordinaten werden als im KBS des Rasters (%2) angenommen.</translation>
    </message>
    <message>
        <source>The raster %1 has no CRS: the layers&apos; coordinates are taken to be in its grid&apos;s units, without reprojection.</source>
        <translation>Das Raster %1 hat kein KBS: Die Koordinaten der Layer werden ohne Umprojektion als Einheiten seines Gitters angenommen.</translation>
    </message>
    <message>
        <source>The raster %1 cannot be read under the training layers (%2 samples): %3
Check that the raster, and every file it refers to (a VRT&apos;s sources), exists and is readable.</source>
        <translation>Das Raster %1 kann unter den Trainingslayern nicht gelesen werden (%2 Stichproben): %3
Prüfen Sie, ob das Raster und jede Datei, auf die es verweist (die Quellen einer VRT), existieren und lesbar sind.</translation>
    </message>
    <message>
        <source>Check that the layers overlap the raster and hold features.</source>
        <translation>Prüfen Sie, ob die Layer das Raster überlappen und Objekte enthalten.</translation>
    </message>
    <message>
        <source>All %1 samples under them fall on pixels without data. Choose layers over pixels with data, or check the raster&apos;s no-data value.</source>
        <translation>Alle %1 Stichproben darunter fallen auf Pixel ohne Daten. Wählen Sie Layer über Pixeln mit Daten oder prüfen Sie den NoData-Wert des Rasters.</translation>
    </message>
    <message>
        <source>No training samples were collected from the presence and absence layers. %1</source>
        <translation>Aus den Präsenz- und Absenzlayern wurden keine Trainingsstichproben gesammelt. %1</translation>
    </message>
    <message>
        <source>No training samples were collected for presence. %1</source>
        <translation>Für Präsenz wurden keine Trainingsstichproben gesammelt. %1</translation>
    </message>
    <message>
        <source>No training samples were collected for presence. The presence layers may not overlap the raster. %1</source>
        <translation>Für Präsenz wurden keine Trainingsstichproben gesammelt. Die Präsenzlayer überlappen das Raster möglicherweise nicht. %1</translation>
    </message>
    <message>
        <source>No training samples were collected for absence. %1</source>
        <translation>Für Absenz wurden keine Trainingsstichproben gesammelt. %1</translation>
    </message>
    <message>
        <source>No training samples were collected for absence. The absence layers may not overlap the raster. %1</source>
        <translation>Für Absenz wurden keine Trainingsstichproben gesammelt. Die Absenzlayer überlappen das Raster möglicherweise nicht. %1</translation>
    </message>
    <message>
        <source>The %1 layers gave %2 samples; an even random subset of %3 of them is used (the most per class, set by the maxSamplesPerClass setting or --max-samples).</source>
        <translation>Die %1-Layer ergaben %2 Stichproben; eine gleichmäßige Zufallsauswahl von %3 davon wird verwendet (die Höchstzahl je Klasse, festgelegt durch die Einstellung maxSamplesPerClass oder --max-samples).</translation>
    </message>
    <message>
        <source>Export to vector file failed.
Error: %1</source>
        <translation>Der Export in die Vektordatei ist fehlgeschlagen.
Fehler: %1</translation>
    </message>
    <message>
        <source>There are too many training samples (%1). Use smaller presence and absence layers.</source>
        <translation>Es gibt zu viele Trainingsstichproben (%1). Verwenden Sie kleinere Präsenz- und Absenzlayer.</translation>
    </message>
    <message>
        <source>The classification was cancelled while %1. No file was written.</source>
        <translation>Die Klassifikation wurde beim %1 abgebrochen. Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>The trained model cannot be used for prediction (%1). Try the other algorithm.</source>
        <translation>Das trainierte Modell kann nicht zur Vorhersage verwendet werden (%1). Versuchen Sie den anderen Algorithmus.</translation>
    </message>
    <message>
        <source>The presence probability cannot be given for this model (%1); the map is written without it.</source>
        <translation>Für dieses Modell kann keine Präsenzwahrscheinlichkeit angegeben werden (%1); die Karte wird ohne sie geschrieben.</translation>
    </message>
    <message>
        <source>The tree cannot be saved to %1.
Error: %2</source>
        <translation>Der Baum kann nicht unter %1 gespeichert werden.
Fehler: %2</translation>
    </message>
    <message>
        <source>The forest cannot be saved to %1.
Error: %2</source>
        <translation>Der Wald kann nicht unter %1 gespeichert werden.
Fehler: %2</translation>
    </message>
    <message>
        <source>The tree could not be saved to %1; the classification goes on without it.
Error: %2</source>
        <translation>Der Baum konnte nicht unter %1 gespeichert werden; die Klassifikation läuft ohne ihn weiter.
Fehler: %2</translation>
    </message>
    <message>
        <source>The forest could not be saved to %1; the classification goes on without it.
Error: %2</source>
        <translation>Der Wald konnte nicht unter %1 gespeichert werden; die Klassifikation läuft ohne ihn weiter.
Fehler: %2</translation>
    </message>
    <message>
        <source>The temporary folder &quot;%1&quot; (TMPDIR) is not a folder, and the run keeps its working files there. Set TMPDIR to a folder you can write to, or create that folder.</source>
        <translation>Der temporäre Ordner „%1“ (TMPDIR) ist kein Ordner, und der Lauf legt dort seine Arbeitsdateien ab. Setzen Sie TMPDIR auf einen Ordner, in den Sie schreiben können, oder legen Sie diesen Ordner an.</translation>
    </message>
    <message>
        <source>Cannot create a working folder in the temporary folder %1. Set TMPDIR to a folder you can write to.</source>
        <translation>Im temporären Ordner %1 kann kein Arbeitsordner erstellt werden. Setzen Sie TMPDIR auf einen Ordner, in den Sie schreiben können.</translation>
    </message>
    <message>
        <source>Cannot open %1 as a vector layer.
Error: %2</source>
        <translation>%1 kann nicht als Vektorlayer geöffnet werden.
Fehler: %2</translation>
    </message>
    <message>
        <source>%1 has no layer %2.</source>
        <translation>%1 hat keinen Layer %2.</translation>
    </message>
    <message>
        <source>%1 has no layer named %2.</source>
        <translation>%1 hat keinen Layer mit dem Namen %2.</translation>
    </message>
    <message>
        <source>  overall accuracy %1, kappa %2, macro-F1 %3</source>
        <translation>  Gesamtgenauigkeit %1, Kappa %2, Makro-F1 %3</translation>
    </message>
    <message>
        <source>  %1: producer&apos;s accuracy %2, user&apos;s accuracy %3, F1 %4 (%5 samples)</source>
        <translation>  %1: Produzentengenauigkeit %2, Nutzergenauigkeit %3, F1 %4 (%5 Stichproben)</translation>
    </message>
    <message>
        <source>  confusion matrix (rows reference, columns predicted):</source>
        <translation>  Konfusionsmatrix (Zeilen Referenz, Spalten vorhergesagt):</translation>
    </message>
    <message>
        <source>  %1 samples of a class the map does not have are left out of these figures</source>
        <translation>  %1 Stichproben einer Klasse, die die Karte nicht hat, sind in diesen Werten nicht enthalten</translation>
    </message>
    <message>
        <source>Training samples: %1; layers %2</source>
        <translation>Trainingsstichproben: %1; Layer %2</translation>
    </message>
    <message>
        <source>; %1 features with an empty class left out</source>
        <translation>; %1 Objekte mit leerer Klasse ausgelassen</translation>
    </message>
    <message>
        <source>Validation layers, %1 samples (%2 of them also training pixels):</source>
        <translation>Validierungslayer, %1 Stichproben (%2 davon auch Trainingspixel):</translation>
    </message>
    <message>
        <source>Training fit: overall accuracy %1, kappa %2, macro-F1 %3</source>
        <translation>Anpassung an die Trainingsdaten: Gesamtgenauigkeit %1, Kappa %2, Makro-F1 %3</translation>
    </message>
    <message>
        <source>, macro-F1 %1</source>
        <translation>, Makro-F1 %1</translation>
    </message>
    <message>
        <source>it has no band</source>
        <translation>Es hat keinen Kanal</translation>
    </message>
    <message>
        <source>Cannot write the classes&apos; colours and names on %1: %2</source>
        <translation>Die Farben und Namen der Klassen können nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the style file %1: %2</source>
        <translation>Die Stildatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 in %2 and %3 in %4: %5</source>
        <translation>%1 in %2 und %3 in %4: %5</translation>
    </message>
    <message>
        <source>%1 of the %2 %3 samples lie on pixels that are %4 samples too (%5): the layers contradict each other there, so no model can learn %3 from them. Check that the presence and absence layers mark different places.</source>
        <translation>%1 der %2 Stichproben der Klasse %3 liegen auf Pixeln, die auch Stichproben der Klasse %4 sind (%5): Die Layer widersprechen sich dort, sodass kein Modell die Klasse %3 aus ihnen lernen kann. Prüfen Sie, ob die Präsenz- und Absenzlayer verschiedene Orte markieren.</translation>
    </message>
    <message>
        <source>%1 of the %2 samples of class %3 lie on pixels that are samples of another class too (%4): the layers contradict each other there, so no model can learn that class from them. Check where these features overlap.</source>
        <translation>%1 der %2 Stichproben der Klasse %3 liegen auf Pixeln, die auch Stichproben einer anderen Klasse sind (%4): Die Layer widersprechen sich dort, sodass kein Modell diese Klasse aus ihnen lernen kann. Prüfen Sie, wo sich diese Objekte überlappen.</translation>
    </message>
    <message>
        <source>%1 pixels hold samples of more than one class (%2), so the model is trained on contradicting labels there. Check where these features overlap.</source>
        <translation>%1 Pixel enthalten Stichproben mehrerer Klassen (%2), sodass das Modell dort mit widersprüchlichen Klassen trainiert wird. Prüfen Sie, wo sich diese Objekte überlappen.</translation>
    </message>
    <message>
        <source>Only %1 samples of class %2 were collected (fewer than %3): the model and its accuracy figures are unreliable. Add features of that class.</source>
        <translation>Es wurden nur %1 Stichproben der Klasse %2 gesammelt (weniger als %3): Das Modell und seine Genauigkeitswerte sind unzuverlässig. Fügen Sie Objekte dieser Klasse hinzu.</translation>
    </message>
    <message>
        <source>Each of the %1 validation samples lies on a pixel that the validation layers give two classes, so the map cannot be scored on them and the report has no validation part. Give validation layers that mark each class in places of its own.</source>
        <translation>Jede der %1 Validierungsstichproben liegt auf einem Pixel, dem die Validierungslayer zwei Klassen geben, daher kann die Karte nicht an ihnen bewertet werden, und der Bericht hat keinen Validierungsteil. Geben Sie Validierungslayer an, die jede Klasse an eigenen Orten markieren.</translation>
    </message>
    <message>
        <source>%1 of the %2 validation samples lie on %3 pixels that the validation layers give two classes (%4): they are left out of the validation scores. Check where these layers overlap.</source>
        <translation>%1 der %2 Validierungsstichproben liegen auf %3 Pixeln, denen die Validierungslayer zwei Klassen geben (%4): Sie werden bei den Validierungswerten ausgelassen. Prüfen Sie, wo sich diese Layer überlappen.</translation>
    </message>
    <message>
        <source>The validation layers gave samples of one class only (%1: %2 samples) inside the raster, so the map cannot be scored on them and the report has no validation part. Give validation features of two classes or more that overlap the raster.</source>
        <translation>Die Validierungslayer ergaben innerhalb des Rasters nur Stichproben einer Klasse (%1: %2 Stichproben), daher kann die Karte nicht an ihnen bewertet werden, und der Bericht hat keinen Validierungsteil. Geben Sie Validierungsobjekte von zwei oder mehr Klassen an, die das Raster überlappen.</translation>
    </message>
    <message>
        <source>The validation layers gave no sample of the map&apos;s classes inside the raster (only of the classes %1), so the report has no validation part. Give validation features of the classes the model is trained on.</source>
        <translation>Die Validierungslayer ergaben innerhalb des Rasters keine Stichprobe der Klassen der Karte (nur der Klassen %1), daher hat der Bericht keinen Validierungsteil. Geben Sie Validierungsobjekte der Klassen an, auf denen das Modell trainiert wird.</translation>
    </message>
    <message>
        <source>%1 validation samples are of classes the map does not have (%2): they are left out of the validation scores. Give the training layers features of these classes, or leave them out of the validation layers.</source>
        <translation>%1 Validierungsstichproben gehören zu Klassen, die die Karte nicht hat (%2): Sie werden bei den Validierungswerten ausgelassen. Geben Sie den Trainingslayern Objekte dieser Klassen oder lassen Sie sie in den Validierungslayern weg.</translation>
    </message>
    <message>
        <source>The validation scores rest on few samples (%1; fewer than %2 of a class), so they say little about how accurate the map is, however high they are. Add validation features of these classes.</source>
        <translation>Die Validierungswerte beruhen auf wenigen Stichproben (%1; weniger als %2 einer Klasse) und sagen daher wenig darüber, wie genau die Karte ist, so hoch sie auch sein mögen. Fügen Sie Validierungsobjekte dieser Klassen hinzu.</translation>
    </message>
    <message>
        <source>No accuracy estimate by cross-validation: all samples of class %1 lie in one feature and one %2 x %2 pixel block, so no fold can hold them out and still train on that class. Add features of that class, or give validation layers.</source>
        <translation>Keine Genauigkeitsschätzung durch Kreuzvalidierung: Alle Stichproben der Klasse %1 liegen in einem Objekt und einem Block von %2 x %2 Pixeln, sodass keine Teilmenge sie zurückhalten und trotzdem auf dieser Klasse trainieren kann. Fügen Sie Objekte dieser Klasse hinzu oder geben Sie Validierungslayer an.</translation>
    </message>
    <message>
        <source>No accuracy estimate by cross-validation: the training samples are of one class only.</source>
        <translation>Keine Genauigkeitsschätzung durch Kreuzvalidierung: Die Trainingsstichproben gehören zu nur einer Klasse.</translation>
    </message>
    <message>
        <source>The folder %1 is not writable: %2.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The layer %1 is given twice as a training layer, so each of its samples would count twice. Give it once.</source>
        <translation>Der Layer %1 ist zweimal als Trainingslayer angegeben, sodass jede seiner Stichproben doppelt zählen würde. Geben Sie ihn einmal an.</translation>
    </message>
    <message>
        <source>The layer %1 is given twice as a validation layer, so the map would be scored twice on each of its samples. Give it once.</source>
        <translation>Der Layer %1 ist zweimal als Validierungslayer angegeben, sodass die Karte an jeder seiner Stichproben zweimal bewertet würde. Geben Sie ihn einmal an.</translation>
    </message>
    <message>
        <source>The layer %1 is given both as a training and as a validation layer, so the map would be scored on the samples it was trained on. Give validation layers apart from the training layers.</source>
        <translation>Der Layer %1 ist sowohl als Trainings- als auch als Validierungslayer angegeben, sodass die Karte an den Stichproben bewertet würde, auf denen sie trainiert wurde. Geben Sie Validierungslayer getrennt von den Trainingslayern an.</translation>
    </message>
    <message>
        <source>The layer %1 is given both as a presence and as an absence layer, so each of its samples would be trained as both classes. Give it on one side only.</source>
        <translation>Der Layer %1 ist sowohl als Präsenz- als auch als Absenzlayer angegeben, sodass jede seiner Stichproben als beide Klassen trainiert würde. Geben Sie ihn nur auf einer Seite an.</translation>
    </message>
    <message>
        <source>The layer %1 is given both as a presence and as an absence validation layer, so the map would be scored on the same samples as both classes. Give it on one side only.</source>
        <translation>Der Layer %1 ist sowohl als Präsenz- als auch als Absenz-Validierungslayer angegeben, sodass die Karte an denselben Stichproben als beide Klassen bewertet würde. Geben Sie ihn nur auf einer Seite an.</translation>
    </message>
    <message>
        <source>The layer %1 is given twice as a presence layer, so each of its samples would count twice. Give it once.</source>
        <translation>Der Layer %1 ist zweimal als Präsenzlayer angegeben, sodass jede seiner Stichproben doppelt zählen würde. Geben Sie ihn einmal an.</translation>
    </message>
    <message>
        <source>The layer %1 is given twice as an absence layer, so each of its samples would count twice. Give it once.</source>
        <translation>Der Layer %1 ist zweimal als Absenzlayer angegeben, sodass jede seiner Stichproben doppelt zählen würde. Geben Sie ihn einmal an.</translation>
    </message>
    <message>
        <source>The layer %1 is given twice as a presence validation layer, so the map would be scored twice on each of its samples. Give it once.</source>
        <translation>Der Layer %1 ist zweimal als Präsenz-Validierungslayer angegeben, sodass die Karte an jeder seiner Stichproben zweimal bewertet würde. Geben Sie ihn einmal an.</translation>
    </message>
    <message>
        <source>The layer %1 is given twice as an absence validation layer, so the map would be scored twice on each of its samples. Give it once.</source>
        <translation>Der Layer %1 ist zweimal als Absenz-Validierungslayer angegeben, sodass die Karte an jeder seiner Stichproben zweimal bewertet würde. Geben Sie ihn einmal an.</translation>
    </message>
    <message>
        <source>A run is trained either from layers with a class field or from presence and absence layers, not from both. Give one kind of training layer.</source>
        <translation>Ein Lauf wird entweder aus Layern mit einem Klassenfeld oder aus Präsenz- und Absenzlayern trainiert, nicht aus beiden. Geben Sie eine Art von Trainingslayer an.</translation>
    </message>
    <message>
        <source>The training layers with a class field need the name of that field: choose the field that holds each feature&apos;s class.</source>
        <translation>Die Trainingslayer mit einem Klassenfeld brauchen den Namen dieses Feldes: Wählen Sie das Feld, das die Klasse jedes Objekts enthält.</translation>
    </message>
    <message>
        <source>A run from layers with a class field trains a classification tree, whose values are class codes: the regression tree takes presence and absence layers only. Turn discrete classes on.</source>
        <translation>Ein Lauf aus Layern mit einem Klassenfeld trainiert einen Klassifikationsbaum, dessen Werte Klassencodes sind: Der Regressionsbaum nimmt nur Präsenz- und Absenzlayer. Schalten Sie diskrete Klassen ein.</translation>
    </message>
    <message>
        <source>Validation layers with a class field score a run trained from layers with a class field. Give training layers with a class field, or score a presence and absence run on presence and absence validation layers.</source>
        <translation>Validierungslayer mit einem Klassenfeld bewerten einen Lauf, der aus Layern mit einem Klassenfeld trainiert wurde. Geben Sie Trainingslayer mit einem Klassenfeld an oder bewerten Sie einen Präsenz-Absenz-Lauf an Präsenz- und Absenz-Validierungslayern.</translation>
    </message>
    <message>
        <source>Presence and absence validation layers score a presence and absence run. Score a run from layers with a class field on validation layers with a class field.</source>
        <translation>Präsenz- und Absenz-Validierungslayer bewerten einen Präsenz-Absenz-Lauf. Bewerten Sie einen Lauf aus Layern mit einem Klassenfeld an Validierungslayern mit einem Klassenfeld.</translation>
    </message>
    <message>
        <source>The run would remove %1, which belongs to one of the layers with a class field. Please choose another output file.</source>
        <translation>Der Lauf würde %1 entfernen, das zu einem der Layer mit einem Klassenfeld gehört. Bitte wählen Sie eine andere Ausgabedatei.</translation>
    </message>
    <message>
        <source>The run would write %1, which belongs to one of the layers with a class field. Please choose another output file.</source>
        <translation>Der Lauf würde %1 schreiben, das zu einem der Layer mit einem Klassenfeld gehört. Bitte wählen Sie eine andere Ausgabedatei.</translation>
    </message>
    <message>
        <source>%1 samples fell on pixels without data. %2</source>
        <translation>%1 Stichproben fielen auf Pixel ohne Daten. %2</translation>
    </message>
    <message>
        <source>No training samples were collected from the training layers. %1</source>
        <translation>Aus den Trainingslayern wurden keine Trainingsstichproben gesammelt. %1</translation>
    </message>
    <message>
        <source>Training samples were collected for one class only, %1: a map needs at least two. No sample was collected for %2; their features may lie outside the raster. %3</source>
        <translation>Trainingsstichproben wurden nur für eine Klasse gesammelt, %1: Eine Karte braucht mindestens zwei. Für %2 wurde keine Stichprobe gesammelt; ihre Objekte liegen möglicherweise außerhalb des Rasters. %3</translation>
    </message>
    <message>
        <source>No training sample was collected for %1: their features lie outside the raster or on pixels without data, so the map cannot show them.</source>
        <translation>Für %1 wurde keine Trainingsstichprobe gesammelt: Ihre Objekte liegen außerhalb des Rasters oder auf Pixeln ohne Daten, daher kann die Karte sie nicht zeigen.</translation>
    </message>
    <message>
        <source>%1 gave %2</source>
        <translation>%1 ergab %2</translation>
    </message>
    <message>
        <source>The classes are balanced (the balanceClasses setting or --balance): each is trained on %1 samples, an even random subset of the larger ones (%2).</source>
        <translation>Die Klassen sind ausgeglichen (die Einstellung balanceClasses oder --balance): Jede wird auf %1 Stichproben trainiert, einer gleichmäßigen Zufallsauswahl der größeren (%2).</translation>
    </message>
    <message>
        <source>The training layers gave %2 samples of the class %1; an even random subset of %3 of them is used (the most per class, set by the maxSamplesPerClass setting or --max-samples).</source>
        <translation>Die Trainingslayer ergaben %2 Stichproben der Klasse %1; eine gleichmäßige Zufallsauswahl von %3 davon wird verwendet (die Höchstzahl je Klasse, festgelegt durch die Einstellung maxSamplesPerClass oder --max-samples).</translation>
    </message>
    <message>
        <source>There are too many training samples (%1). Use smaller training layers.</source>
        <translation>Es gibt zu viele Trainingsstichproben (%1). Verwenden Sie kleinere Trainingslayer.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>The layer %1 has no field %2, nor any other field: choose a layer whose features hold their class in a field.</source>
        <translation>Der Layer %1 hat kein Feld %2 und auch sonst kein Feld: Wählen Sie einen Layer, dessen Objekte ihre Klasse in einem Feld enthalten.</translation>
    </message>
    <message>
        <source>The layer %1 has no field %2. Its fields are: %3. Choose the field that holds each feature&apos;s class.</source>
        <translation>Der Layer %1 hat kein Feld %2. Seine Felder sind: %3. Wählen Sie das Feld, das die Klasse jedes Objekts enthält.</translation>
    </message>
    <message>
        <source>The field %1 of the layer %2 holds values of the type %3: a class field holds whole numbers (the class codes, 0 to 254) or text (the class names).</source>
        <translation>Das Feld %1 des Layers %2 enthält Werte vom Typ %3: Ein Klassenfeld enthält ganze Zahlen (die Klassencodes, 0 bis 254) oder Text (die Klassennamen).</translation>
    </message>
    <message>
        <source>The class field %1 holds %2 in the validation layer %3 and %4 in the training layers: give the validation layers a class field of the same kind.</source>
        <translation>Das Klassenfeld %1 enthält %2 im Validierungslayer %3 und %4 in den Trainingslayern: Geben Sie den Validierungslayern ein Klassenfeld derselben Art.</translation>
    </message>
    <message>
        <source>The field %1 holds %2 in the layer %3 and %4 in the layer %5: a class field holds the same kind of values in every layer, whole numbers or text.</source>
        <translation>Das Feld %1 enthält %2 im Layer %3 und %4 im Layer %5: Ein Klassenfeld enthält in jedem Layer dieselbe Art von Werten, ganze Zahlen oder Text.</translation>
    </message>
    <message>
        <source>The field %1 of the layer %2 holds the value %3, which is not a whole number: a class field of numbers holds the class codes, whole numbers from 0 to 254.</source>
        <translation>Das Feld %1 des Layers %2 enthält den Wert %3, der keine ganze Zahl ist: Ein Klassenfeld aus Zahlen enthält die Klassencodes, ganze Zahlen von 0 bis 254.</translation>
    </message>
    <message>
        <source>The field %1 of the layer %2 holds the class code %3, outside 0 to 254 (255 is the map&apos;s no-data value). Number the classes from 0 to 254, or name them with text.</source>
        <translation>Das Feld %1 des Layers %2 enthält den Klassencode %3, außerhalb von 0 bis 254 (255 ist der NoData-Wert der Karte). Nummerieren Sie die Klassen von 0 bis 254 oder benennen Sie sie mit Text.</translation>
    </message>
    <message>
        <source>The validation layer %1 holds the class %2 in the field %3, which no training layer holds: the model cannot predict it. Leave out those features, or train on that class too.</source>
        <translation>Der Validierungslayer %1 enthält im Feld %3 die Klasse %2, die kein Trainingslayer enthält: Das Modell kann sie nicht vorhersagen. Lassen Sie diese Objekte weg oder trainieren Sie auch auf dieser Klasse.</translation>
    </message>
    <message>
        <source>The field %1 holds more than %2 classes (the class %3 of the layer %4 is one too many): a map holds at most %2. Merge some classes.</source>
        <translation>Das Feld %1 enthält mehr als %2 Klassen (die Klasse %3 des Layers %4 ist eine zu viel): Eine Karte enthält höchstens %2. Fassen Sie einige Klassen zusammen.</translation>
    </message>
    <message>
        <source>The validation layer %1 holds the class &quot;%2&quot; in the field %3, which no training layer holds: the model cannot predict it. Leave out those features, or train on that class too.</source>
        <translation>Der Validierungslayer %1 enthält im Feld %3 die Klasse „%2“, die kein Trainingslayer enthält: Das Modell kann sie nicht vorhersagen. Lassen Sie diese Objekte weg oder trainieren Sie auch auf dieser Klasse.</translation>
    </message>
    <message>
        <source>The field %1 holds more than %2 classes (the class &quot;%3&quot; of the layer %4 is one too many): a map holds at most %2. Merge some classes.</source>
        <translation>Das Feld %1 enthält mehr als %2 Klassen (die Klasse „%3“ des Layers %4 ist eine zu viel): Eine Karte enthält höchstens %2. Fassen Sie einige Klassen zusammen.</translation>
    </message>
    <message>
        <source>The layer %1 holds no feature, so it gives no class. Leave it out, or choose a layer with features.</source>
        <translation>Der Layer %1 enthält kein Objekt und ergibt daher keine Klasse. Lassen Sie ihn weg oder wählen Sie einen Layer mit Objekten.</translation>
    </message>
    <message>
        <source>The layer %1 has no feature with a class: the field %2 is empty in all its %3 features. Fill in the classes, or leave out the layer.</source>
        <translation>Der Layer %1 hat kein Objekt mit einer Klasse: Das Feld %2 ist in allen seinen %3 Objekten leer. Tragen Sie die Klassen ein oder lassen Sie den Layer weg.</translation>
    </message>
    <message>
        <source>The field %1 holds one class only in the training layers (%2): a map needs at least two. Add features of other classes.</source>
        <translation>Das Feld %1 enthält in den Trainingslayern nur eine Klasse (%2): Eine Karte braucht mindestens zwei. Fügen Sie Objekte anderer Klassen hinzu.</translation>
    </message>
    <message>
        <source>validation layers</source>
        <translation>der Validierungslayer</translation>
    </message>
    <message>
        <source>cross-validation</source>
        <translation>der Kreuzvalidierung</translation>
    </message>
    <message>
        <source>the model on its own training samples</source>
        <translation>des Modells auf seinen eigenen Trainingsstichproben</translation>
    </message>
    <message>
        <source>Confusion matrix of %1 (%2 samples): rows are the reference class, columns the predicted class</source>
        <translation>Konfusionsmatrix %1 (%2 Stichproben): Zeilen sind die Referenzklasse, Spalten die vorhergesagte Klasse</translation>
    </message>
    <message>
        <source>reference \ predicted</source>
        <translation>Referenz \ vorhergesagt</translation>
    </message>
    <message>
        <source>the map was not validated</source>
        <translation>die Karte wurde nicht validiert</translation>
    </message>
    <message>
        <source>the map has no pixel of its classes</source>
        <translation>die Karte hat kein Pixel ihrer Klassen</translation>
    </message>
    <message>
        <source>no validation sample lies on the map&apos;s class %1, which covers %2 pixels</source>
        <translation>keine Validierungsstichprobe liegt auf der Kartenklasse %1, die %2 Pixel umfasst</translation>
    </message>
    <message>
        <source>the disk is full (%1 free in %2). Free some space there, or choose an output on another disk</source>
        <translation>der Datenträger ist voll (%1 frei in %2). Schaffen Sie dort Platz oder wählen Sie eine Ausgabe auf einem anderen Datenträger</translation>
    </message>
    <message>
        <source>the disk is full, or your quota on it is used up (%1). Free some space there, or choose an output on another disk</source>
        <translation>der Datenträger ist voll, oder Ihr Kontingent darauf ist aufgebraucht (%1). Schaffen Sie dort Platz oder wählen Sie eine Ausgabe auf einem anderen Datenträger</translation>
    </message>
    <message>
        <source>Cross-validation (%1 folds)</source>
        <translation>Kreuzvalidierung (%1 Teilmengen)</translation>
    </message>
    <message>
        <source>Validation layers</source>
        <translation>Validierungslayer</translation>
    </message>
    <message>
        <source>Training fit</source>
        <translation>Anpassung an die Trainingsdaten</translation>
    </message>
    <message>
        <source>Inputs and model</source>
        <translation>Eingaben und Modell</translation>
    </message>
    <message>
        <source>Rasters</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, %3 bands</source>
        <translation>%1 x %2 Pixel, %3 Kanäle</translation>
    </message>
    <message>
        <source>%1: %2 samples from %3 features</source>
        <translation>%1: %2 Stichproben aus %3 Objekten</translation>
    </message>
    <message>
        <source>Training layers</source>
        <translation>Trainingslayer</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>none (the run only trained)</source>
        <translation>keine (der Lauf hat nur trainiert)</translation>
    </message>
    <message>
        <source>class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>training samples</source>
        <translation>Trainingsstichproben</translation>
    </message>
    <message>
        <source>validation samples</source>
        <translation>Validierungsstichproben</translation>
    </message>
    <message>
        <source>predicted</source>
        <translation>vorhergesagt</translation>
    </message>
    <message>
        <source>reference ↓</source>
        <translation>Referenz ↓</translation>
    </message>
    <message>
        <source>producer&apos;s</source>
        <translation>Produzentengenauigkeit</translation>
    </message>
    <message>
        <source>user&apos;s</source>
        <translation>Nutzergenauigkeit</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Accuracy estimates</source>
        <translation>Genauigkeitsschätzungen</translation>
    </message>
    <message>
        <source>No estimate was made.</source>
        <translation>Es wurde keine Schätzung vorgenommen.</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>Stichproben</translation>
    </message>
    <message>
        <source>overall accuracy</source>
        <translation>Gesamtgenauigkeit</translation>
    </message>
    <message>
        <source>kappa</source>
        <translation>Kappa</translation>
    </message>
    <message>
        <source>macro-F1</source>
        <translation>Makro-F1</translation>
    </message>
    <message>
        <source>Over-fitting: the %1 overall accuracy is more than %2 below the model&apos;s accuracy on its own training samples.</source>
        <translation>Überanpassung: Die Gesamtgenauigkeit der Schätzung „%1“ liegt um mehr als %2 unter der Genauigkeit des Modells auf seinen eigenen Trainingsstichproben.</translation>
    </message>
    <message>
        <source>Area-adjusted accuracy and class areas</source>
        <translation>Flächenbereinigte Genauigkeit und Klassenflächen</translation>
    </message>
    <message>
        <source>Not estimated: %1.</source>
        <translation>Nicht geschätzt: %1.</translation>
    </message>
    <message>
        <source>Overall accuracy, stratified by the map&apos;s classes (Olofsson et al. 2014), with its 95 % interval:</source>
        <translation>Gesamtgenauigkeit, geschichtet nach den Klassen der Karte (Olofsson et al. 2014), mit ihrem 95-%-Intervall:</translation>
    </message>
    <message>
        <source>map pixels</source>
        <translation>Kartenpixel</translation>
    </message>
    <message>
        <source>area %</source>
        <translation>Fläche %</translation>
    </message>
    <message>
        <source>area ha</source>
        <translation>Fläche ha</translation>
    </message>
    <message>
        <source>Cite: Olofsson, P., Foody, G. M., Herold, M., Stehman, S. V., Woodcock, C. E., Wulder, M. A. (2014). Good practices for estimating area and assessing accuracy of land change. Remote Sensing of Environment 148, 42-57.</source>
        <translation>Zitieren: Olofsson, P., Foody, G. M., Herold, M., Stehman, S. V., Woodcock, C. E., Wulder, M. A. (2014). Good practices for estimating area and assessing accuracy of land change. Remote Sensing of Environment 148, 42-57.</translation>
    </message>
    <message>
        <source>the classified map</source>
        <translation>die klassifizierte Karte</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>keine Daten</translation>
    </message>
    <message>
        <source>the presence probability</source>
        <translation>die Präsenzwahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Presence probability: white 0 %, red 100 %</source>
        <translation>Präsenzwahrscheinlichkeit: weiß 0 %, rot 100 %</translation>
    </message>
    <message>
        <source>Arbolux accuracy report</source>
        <translation>Arbolux-Genauigkeitsbericht</translation>
    </message>
    <message>
        <source>model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Accuracy report: %1</source>
        <translation>Genauigkeitsbericht: %1</translation>
    </message>
    <message>
        <source>Written %1 by Arbolux %2</source>
        <translation>Geschrieben am %1 von Arbolux %2</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Band importance (the forest&apos;s)</source>
        <translation>Kanalwichtigkeit (des Waldes)</translation>
    </message>
    <message>
        <source>Band importance (impurity decrease in the tree)</source>
        <translation>Kanalwichtigkeit (Abnahme der Unreinheit im Baum)</translation>
    </message>
    <message>
        <source>The tree&apos;s top levels</source>
        <translation>Die obersten Ebenen des Baums</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>it is not a regular file (a named pipe, a device or a socket), and the run does not replace such files.</source>
        <translation>Es ist keine reguläre Datei (eine benannte Pipe, ein Gerät oder ein Socket), und der Lauf ersetzt solche Dateien nicht.</translation>
    </message>
    <message>
        <source>Cannot save %1: its commit&apos;s journal %2 cannot be written: %3</source>
        <translation>%1 kann nicht gespeichert werden: Das Journal %2 seiner Übernahme kann nicht geschrieben werden: %3</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. The earlier files are as they were.</source>
        <translation>%1 kann nicht gespeichert werden: %2. Die früheren Dateien sind unverändert.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. These earlier files could not be put back: %3; the next run on this output puts them back.</source>
        <translation>%1 kann nicht gespeichert werden: %2. Diese früheren Dateien konnten nicht wiederhergestellt werden: %3; der nächste Lauf mit dieser Ausgabe stellt sie wieder her.</translation>
    </message>
    <message>
        <source>%1 (kept as %2: %3)</source>
        <translation>%1 (aufbewahrt als %2: %3)</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>eine benannte Pipe (FIFO)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>The raster</source>
        <translation>Das Raster</translation>
    </message>
    <message>
        <source>The layer %1&apos;s file</source>
        <translation>Die Datei des Layers %1</translation>
    </message>
    <message>
        <source>The model file</source>
        <translation>Die Modelldatei</translation>
    </message>
    <message>
        <source>%1 %2 has a name that is not valid UTF-8 (U+FFFD stands for bytes that could not be decoded), so it cannot be opened by that name. Rename it with UTF-8 characters only.</source>
        <translation>%1 %2 hat einen Namen, der kein gültiges UTF-8 ist (U+FFFD steht für Bytes, die nicht dekodiert werden konnten), und kann daher unter diesem Namen nicht geöffnet werden. Benennen Sie die Datei nur mit UTF-8-Zeichen um.</translation>
    </message>
    <message>
        <source>%1 %2 is %3, not a file, and a run reads only files: a pipe or a device would keep it waiting or reading for ever. Save what it gives into a file and give that file.</source>
        <translation>%1 %2 ist %3, keine Datei, und ein Lauf liest nur Dateien: Bei einer Pipe oder einem Gerät würde er ewig warten oder lesen. Speichern Sie deren Inhalt in einer Datei und geben Sie diese Datei an.</translation>
    </message>
    <message>
        <source>The raster %1 is a VRT that refers to itself through its sources (%2), so none of its pixels can be read. Make its sources the files that hold the pixels.</source>
        <translation>Das Raster %1 ist eine VRT, die über ihre Quellen auf sich selbst verweist (%2), daher kann keines seiner Pixel gelesen werden. Machen Sie die Dateien, die die Pixel enthalten, zu ihren Quellen.</translation>
    </message>
    <message>
        <source>The output path %1 cannot be reached: a folder on it before &quot;..&quot; does not exist, and the system follows the path folder by folder. Give the output&apos;s path without &quot;..&quot;, such as %2.</source>
        <translation>Der Ausgabepfad %1 ist nicht erreichbar: Ein Ordner darin vor „..“ existiert nicht, und das System folgt dem Pfad Ordner für Ordner. Geben Sie den Pfad der Ausgabe ohne „..“ an, etwa %2.</translation>
    </message>
    <message>
        <source>The output path %1 reaches the folder %2 through a link before &quot;..&quot;, not %3, where the files beside the map go. Give the output&apos;s path without &quot;..&quot;, such as %4.</source>
        <translation>Der Ausgabepfad %1 führt über einen Link vor „..“ in den Ordner %2, nicht nach %3, wohin die Dateien neben der Karte kommen. Geben Sie den Pfad der Ausgabe ohne „..“ an, etwa %4.</translation>
    </message>
    <message>
        <source>Cannot create %1 %2: it is a folder.</source>
        <translation>%2 kann nicht als %1 erstellt werden: Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>The run would remove %1, which is %2, not a file: a run replaces and removes only files and links. Choose another output file.</source>
        <translation>Der Lauf würde %1 entfernen, das %2 ist, keine Datei: Ein Lauf ersetzt und entfernt nur Dateien und Links. Wählen Sie eine andere Ausgabedatei.</translation>
    </message>
    <message>
        <source>The run would replace %1, which is %2, not a file: a run replaces and removes only files and links. Choose another output file.</source>
        <translation>Der Lauf würde %1 ersetzen, das %2 ist, keine Datei: Ein Lauf ersetzt und entfernt nur Dateien und Links. Wählen Sie eine andere Ausgabedatei.</translation>
    </message>
    <message>
        <source>The run would remove %1, which belongs to %2, another user, in %3: the sticky bit of that folder lets only a file&apos;s owner replace or remove it. Choose another output file or folder.</source>
        <translation>Der Lauf würde %1 in %3 entfernen, das %2 gehört, einem anderen Benutzer: Das Sticky-Bit dieses Ordners erlaubt nur dem Eigentümer einer Datei, sie zu ersetzen oder zu entfernen. Wählen Sie eine andere Ausgabedatei oder einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The run would replace %1, which belongs to %2, another user, in %3: the sticky bit of that folder lets only a file&apos;s owner replace or remove it. Choose another output file or folder.</source>
        <translation>Der Lauf würde %1 in %3 ersetzen, das %2 gehört, einem anderen Benutzer: Das Sticky-Bit dieses Ordners erlaubt nur dem Eigentümer einer Datei, sie zu ersetzen oder zu entfernen. Wählen Sie eine andere Ausgabedatei oder einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The output name %1 is too long: to write %2 the run gives a file a name of %3 bytes, and a name in %4 has %5 bytes at most. Shorten the output&apos;s name by %6 bytes or more.</source>
        <translation>Der Ausgabename %1 ist zu lang: Um %2 zu schreiben, gibt der Lauf einer Datei einen Namen von %3 Bytes, und ein Name in %4 hat höchstens %5 Bytes. Kürzen Sie den Namen der Ausgabe um %6 Bytes oder mehr.</translation>
    </message>
    <message>
        <source>The output path %1 is too long: to write %2 the run uses a path of %3 bytes, and a path has %4 bytes at most. Choose a folder with a shorter path, or a shorter name.</source>
        <translation>Der Ausgabepfad %1 ist zu lang: Um %2 zu schreiben, verwendet der Lauf einen Pfad von %3 Bytes, und ein Pfad hat höchstens %4 Bytes. Wählen Sie einen Ordner mit kürzerem Pfad oder einen kürzeren Namen.</translation>
    </message>
    <message>
        <source>The output %1 has a name that is not valid UTF-8 (U+FFFD stands for bytes that could not be decoded), so its files cannot be given their names. Choose a name of UTF-8 characters only.</source>
        <translation>Die Ausgabe %1 hat einen Namen, der kein gültiges UTF-8 ist (U+FFFD steht für Bytes, die nicht dekodiert werden konnten), daher können ihre Dateien nicht benannt werden. Wählen Sie einen Namen nur aus UTF-8-Zeichen.</translation>
    </message>
    <message>
        <source>the output raster</source>
        <translation>Ausgaberaster</translation>
    </message>
    <message>
        <source>the tree</source>
        <translation>Baum</translation>
    </message>
    <message>
        <source>the forest</source>
        <translation>Wald</translation>
    </message>
    <message>
        <source>the training points</source>
        <translation>Trainingspunkte</translation>
    </message>
    <message>
        <source>the smoothed raster</source>
        <translation>geglättetes Raster</translation>
    </message>
    <message>
        <source>the accuracy report</source>
        <translation>Genauigkeitsbericht</translation>
    </message>
    <message>
        <source>the probability raster</source>
        <translation>Wahrscheinlichkeitsraster</translation>
    </message>
    <message>
        <source>the style</source>
        <translation>Kartenstil</translation>
    </message>
    <message>
        <source>The accuracy table could not be saved to %1; the classification goes on.
Error: %2</source>
        <translation>Die Genauigkeitstabelle konnte nicht unter %1 gespeichert werden; die Klassifikation läuft weiter.
Fehler: %2</translation>
    </message>
    <message>
        <source>The report page could not be saved to %1; the classification goes on.
Error: %2</source>
        <translation>Die Berichtsseite konnte nicht unter %1 gespeichert werden; die Klassifikation läuft weiter.
Fehler: %2</translation>
    </message>
    <message>
        <source>The area-adjusted accuracy was not estimated: the map could not be read back.</source>
        <translation>Die flächenbereinigte Genauigkeit wurde nicht geschätzt: Die Karte konnte nicht wieder eingelesen werden.</translation>
    </message>
    <message>
        <source>The area-adjusted accuracy was not estimated: %1.</source>
        <translation>Die flächenbereinigte Genauigkeit wurde nicht geschätzt: %1.</translation>
    </message>
    <message>
        <source>%1 Check the free space of its folder.</source>
        <translation>%1 Prüfen Sie den freien Speicherplatz in seinem Ordner.</translation>
    </message>
    <message>
        <source>%1 is an engineering (local) CRS, whose coordinates are tied to no place on the Earth.</source>
        <translation>%1 ist ein technisches (lokales) KBS, dessen Koordinaten an keinen Ort auf der Erde gebunden sind.</translation>
    </message>
    <message>
        <source>%1 is a CRS of another celestial body than the Earth (its ellipsoid&apos;s semi-major axis is %2 m).</source>
        <translation>%1 ist ein KBS eines anderen Himmelskörpers als der Erde (die große Halbachse seines Ellipsoids beträgt %2 m).</translation>
    </message>
    <message>
        <source>%1 is a CRS that QGIS and PROJ cannot read.</source>
        <translation>%1 ist ein KBS, das QGIS und PROJ nicht lesen können.</translation>
    </message>
    <message>
        <source>Its CRS cannot be read.</source>
        <translation>Sein KBS kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The shapefile %1 cannot be read: its index file %2 is missing. A shapefile is several files of one name; copy the .shx beside the .shp (or rebuild it, for example with ogr2ogr and the GDAL option SHAPE_RESTORE_SHX=YES).</source>
        <translation>Das Shapefile %1 kann nicht gelesen werden: Seine Indexdatei %2 fehlt. Ein Shapefile besteht aus mehreren Dateien gleichen Namens; kopieren Sie die .shx neben die .shp (oder erstellen Sie sie neu, zum Beispiel mit ogr2ogr und der GDAL-Option SHAPE_RESTORE_SHX=YES).</translation>
    </message>
    <message>
        <source>%1 is a CRS of %2, not of the Earth.</source>
        <translation>%1 ist ein KBS für %2, nicht für die Erde.</translation>
    </message>
    <message>
        <source>The raster %1 is placed by %2 ground control points only, which Arbolux does not use: its columns and rows are taken as its coordinates, so that layers in a CRS do not overlap it. Warp it onto a grid first (for example with gdalwarp).</source>
        <translation>Das Raster %1 wird nur durch %2 Passpunkte verortet, die Arbolux nicht verwendet: Seine Spalten und Zeilen werden als seine Koordinaten genommen, sodass Layer in einem KBS es nicht überlappen. Bringen Sie es zuerst auf ein Gitter (zum Beispiel mit gdalwarp).</translation>
    </message>
    <message>
        <source>x %1 to %2, y %3 to %4</source>
        <translation>x %1 bis %2, y %3 bis %4</translation>
    </message>
    <message>
        <source>The layer %1 could not be read, or holds no points, lines or polygons.</source>
        <translation>Der Layer %1 konnte nicht gelesen werden oder enthält keine Punkte, Linien oder Polygone.</translation>
    </message>
    <message>
        <source>The CRS of the layer %1 cannot be transformed into the raster&apos;s.</source>
        <translation>Das KBS des Layers %1 kann nicht in das des Rasters transformiert werden.</translation>
    </message>
    <message>
        <source>The layer %1 has no features.</source>
        <translation>Der Layer %1 hat keine Objekte.</translation>
    </message>
    <message>
        <source>None of the %1 features of the layer %2 could be transformed into the raster&apos;s CRS (%3).</source>
        <translation>Keines der %1 Objekte des Layers %2 konnte in das KBS des Rasters (%3) transformiert werden.</translation>
    </message>
    <message>
        <source>The features of the layer %1 hold no geometry to sample.</source>
        <translation>Die Objekte des Layers %1 enthalten keine Geometrie zum Abtasten.</translation>
    </message>
    <message>
        <source>The layer %1 (%2) lies outside the raster %3 (%4), both in %5.</source>
        <translation>Der Layer %1 (%2) liegt außerhalb des Rasters %3 (%4), beide in %5.</translation>
    </message>
    <message>
        <source>the raster&apos;s grid units</source>
        <translation>den Gittereinheiten des Rasters</translation>
    </message>
    <message>
        <source>Its file calls its CRS undefined (%1), so its coordinates were taken to be in the raster&apos;s.</source>
        <translation>Seine Datei bezeichnet sein KBS als undefiniert (%1), daher wurden seine Koordinaten als im KBS des Rasters angenommen.</translation>
    </message>
    <message>
        <source>The features of the layer %1 lie within the extent of the raster %2 but take none of its pixels (a polygon takes the pixels whose centres lie inside it, a point the pixel it falls in).</source>
        <translation>Die Objekte des Layers %1 liegen innerhalb der Ausdehnung des Rasters %2, erfassen aber keines seiner Pixel (ein Polygon erfasst die Pixel, deren Mittelpunkte in ihm liegen, ein Punkt das Pixel, in das er fällt).</translation>
    </message>
    <message>
        <source>The raster %1, band %2,</source>
        <translation>Das Raster %1, Kanal %2,</translation>
    </message>
    <message>
        <source>The layer %1 declares an undefined CRS (%2): its coordinates are taken to be in the raster&apos;s CRS (%3).</source>
        <translation>Der Layer %1 gibt ein undefiniertes KBS an (%2): Seine Koordinaten werden als im KBS des Rasters (%3) angenommen.</translation>
    </message>
    <message>
        <source>The layer %1 declares a CRS that cannot be used: %2 Give the layer the raster&apos;s CRS, or one that can be transformed into it.</source>
        <translation>Der Layer %1 gibt ein KBS an, das nicht verwendbar ist: %2 Geben Sie dem Layer das KBS des Rasters oder eines, das sich in dieses transformieren lässt.</translation>
    </message>
    <message>
        <source>The raster %1 declares a CRS that cannot be used: %2 The layer %3 is in %4, so its coordinates cannot be placed on the raster. Give the raster and the layers the same CRS.</source>
        <translation>Das Raster %1 gibt ein KBS an, das nicht verwendbar ist: %2 Der Layer %3 liegt in %4, daher können seine Koordinaten nicht auf dem Raster platziert werden. Geben Sie dem Raster und den Layern dasselbe KBS.</translation>
    </message>
    <message>
        <source>PROJ knows no transformation between them.</source>
        <translation>PROJ kennt keine Transformation zwischen ihnen.</translation>
    </message>
    <message>
        <source>The layer %1 is in %2, which cannot be transformed into the CRS of the raster %3 (%4): %5 Give the layer and the raster the same CRS, or reproject the layer into the raster&apos;s.</source>
        <translation>Der Layer %1 liegt in %2, das sich nicht in das KBS des Rasters %3 (%4) transformieren lässt: %5 Geben Sie dem Layer und dem Raster dasselbe KBS oder projizieren Sie den Layer in das KBS des Rasters um.</translation>
    </message>
    <message>
        <source>The layer %1 has %2 vertices whose coordinates are not finite numbers (NaN or infinite): they were left out, and its lines and rings drawn through the vertices left.</source>
        <translation>Der Layer %1 hat %2 Stützpunkte, deren Koordinaten keine endlichen Zahlen sind (NaN oder unendlich): Sie wurden ausgelassen, und seine Linien und Ringe werden durch die verbleibenden Stützpunkte gezogen.</translation>
    </message>
    <message>
        <source>%1 holds values that the 32-bit floats a model is trained on cannot hold to the unit: %2 of the samples, from %3 to %4, were rounded (%3 is read as %5: beyond 16777216, 2^24, neighbouring whole numbers fall together, and the map cannot tell them apart). Rescale the band so that its values stay within 16777216 of zero, for example by subtracting an offset or dividing it.</source>
        <translation>%1 enthält Werte, die die 32-Bit-Gleitkommazahlen, auf denen ein Modell trainiert wird, nicht auf die Einheit genau darstellen können: %2 der Stichproben, von %3 bis %4, wurden gerundet (%3 wird als %5 gelesen: Jenseits von 16777216, 2^24, fallen benachbarte ganze Zahlen zusammen, und die Karte kann sie nicht unterscheiden). Skalieren Sie den Kanal so um, dass seine Werte höchstens 16777216 von null entfernt bleiben, zum Beispiel indem Sie einen Versatz abziehen oder ihn teilen.</translation>
    </message>
</context>
<context>
    <name>ArboluxProcessing</name>
    <message>
        <source>No output file was given for &quot;%1&quot;.</source>
        <translation>Für „%1“ wurde keine Ausgabedatei angegeben.</translation>
    </message>
    <message>
        <source>%1 (odd, %2 to %3)</source>
        <translation>%1 (ungerade, %2 bis %3)</translation>
    </message>
    <message>
        <source>The layer %1 is not a raster read through GDAL; Arbolux classifies raster files (GeoTIFF and the other formats GDAL reads).</source>
        <translation>Der Layer %1 ist kein über GDAL gelesenes Raster; Arbolux klassifiziert Rasterdateien (GeoTIFF und die anderen Formate, die GDAL liest).</translation>
    </message>
    <message>
        <source>No raster to classify: choose at least one raster layer for &quot;%1&quot;.</source>
        <translation>Kein Raster zu klassifizieren: Wählen Sie mindestens einen Rasterlayer für „%1“.</translation>
    </message>
    <message>
        <source>The layer %1 is not a vector layer with geometry, so it cannot mark where its classes are.</source>
        <translation>Der Layer %1 ist kein Vektorlayer mit Geometrie und kann daher nicht markieren, wo seine Klassen liegen.</translation>
    </message>
    <message>
        <source>The layer %1 is not a vector layer with geometry, so it cannot mark presence or absence.</source>
        <translation>Der Layer %1 ist kein Vektorlayer mit Geometrie und kann daher weder Präsenz noch Absenz markieren.</translation>
    </message>
    <message>
        <source>Presense or absence layer(s) are not specified: choose at least one layer for &quot;%1&quot;, or train from layers with a class field instead.</source>
        <translation>Präsenz- oder Absenzlayer sind nicht angegeben: Wählen Sie mindestens einen Layer für „%1“ oder trainieren Sie stattdessen aus Layern mit einem Klassenfeld.</translation>
    </message>
    <message>
        <source>The layer %1 is not a raster read through GDAL.</source>
        <translation>Der Layer %1 ist kein über GDAL gelesenes Raster.</translation>
    </message>
    <message>
        <source>No raster layer was given for &quot;%1&quot;.</source>
        <translation>Für „%1“ wurde kein Rasterlayer angegeben.</translation>
    </message>
</context>
<context>
    <name>ArboluxProvider</name>
    <message>
        <source>Arbolux %1: raster classification with a decision tree or a random forest</source>
        <translation>Arbolux %1: Rasterklassifikation mit einem Entscheidungsbaum oder einem Random Forest</translation>
    </message>
</context>
<context>
    <name>Classifier</name>
    <message>
        <source>Arbolux</source>
        <translation>Arbolux</translation>
    </message>
    <message>
        <source>Raster classification using decision tree</source>
        <translation>Rasterklassifikation mit Entscheidungsbaum</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About Arbolux</source>
        <translation>Über Arbolux</translation>
    </message>
</context>
<context>
    <name>ClassifierDialog</name>
    <message>
        <source>Cannot create the smoothed raster %1: %2</source>
        <translation>Das geglättete Raster %1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>square root of the band count</source>
        <translation>Quadratwurzel der Kanalzahl</translation>
    </message>
    <message>
        <source>&lt;p&gt;Close the dialog. During a run it first asks whether to cancel the run; a cancelled run writes nothing.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Schließt den Dialog. Während eines Laufs fragt er zuerst, ob der Lauf abgebrochen werden soll; ein abgebrochener Lauf schreibt nichts.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Cancel the run under way. Everything it has written so far is removed; the files of earlier runs stay as they were.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bricht den laufenden Lauf ab. Alles, was er bisher geschrieben hat, wird entfernt; die Dateien früherer Läufe bleiben, wie sie waren.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select output file</source>
        <translation>Ausgabedatei wählen</translation>
    </message>
    <message>
        <source>Arbolux</source>
        <translation>Arbolux</translation>
    </message>
    <message>
        <source>Presense or absence layer(s) are not specified.
Please check them and try again.</source>
        <translation>Präsenz- oder Absenzlayer sind nicht angegeben.
Bitte prüfen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>There are no input raster(s) selected or output file is not specified. Please check input and output parameters and try again.</source>
        <translation>Es ist kein Eingaberaster ausgewählt oder keine Ausgabedatei angegeben. Bitte prüfen Sie die Ein- und Ausgabeparameter und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>No saved model is chosen. Choose a tree or forest file an earlier run saved with the Browse button next to &quot;Use saved model&quot;, or train a model.</source>
        <translation>Es ist kein gespeichertes Modell gewählt. Wählen Sie mit der Schaltfläche „Durchsuchen“ neben „Gespeichertes Modell verwenden“ eine Baum- oder Wald-Datei, die ein früherer Lauf gespeichert hat, oder trainieren Sie ein Modell.</translation>
    </message>
    <message>
        <source>The layer %1 is chosen as both the presence and the absence validation layer, so the map would be scored on the same samples as both classes. Choose two different validation layers, or leave one of them empty.</source>
        <translation>Der Layer %1 ist sowohl als Präsenz- als auch als Absenz-Validierungslayer gewählt, sodass die Karte auf denselben Stichproben als beide Klassen bewertet würde. Wählen Sie zwei verschiedene Validierungslayer oder lassen Sie einen davon leer.</translation>
    </message>
    <message>
        <source>Done: %p%</source>
        <translation>Fertig: %p%</translation>
    </message>
    <message>
        <source>A classification is under way. Cancel it and close the dialog?

Cancelling removes everything this run has written; the files of earlier runs stay as they were.</source>
        <translation>Eine Klassifikation läuft. Abbrechen und den Dialog schließen?

Das Abbrechen entfernt alles, was dieser Lauf geschrieben hat; die Dateien früherer Läufe bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>Select saved model</source>
        <translation>Gespeichertes Modell wählen</translation>
    </message>
    <message>
        <source>Arbolux models (*_tree.yaml *_forest.yaml);;YAML files (*.yaml *.yml);;All files (*)</source>
        <translation>Arbolux-Modelle (*_tree.yaml *_forest.yaml);;YAML-Dateien (*.yaml *.yml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The raster layer %1 is no longer in the project. Please select the rasters again.</source>
        <translation>Der Rasterlayer %1 ist nicht mehr im Projekt. Bitte wählen Sie die Raster erneut.</translation>
    </message>
    <message>
        <source>The vector layer %1 is no longer in the project. Please choose the presence and absence layers again.</source>
        <translation>Der Vektorlayer %1 ist nicht mehr im Projekt. Bitte wählen Sie die Präsenz- und Absenzlayer erneut.</translation>
    </message>
    <message>
        <source>The validation layer %1 is no longer in the project. Please choose the validation layers again.</source>
        <translation>Der Validierungslayer %1 ist nicht mehr im Projekt. Bitte wählen Sie die Validierungslayer erneut.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Accuracy: %1</source>
        <translation>Genauigkeit: %1</translation>
    </message>
    <message>
        <source>The result %1 cannot be opened as a raster layer.</source>
        <translation>Das Ergebnis %1 kann nicht als Rasterlayer geöffnet werden.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Run the classification and write the output GeoTIFF and its companion files. The dialog stays open for further runs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Führt die Klassifikation aus und schreibt das Ausgabe-GeoTIFF und seine Begleitdateien. Der Dialog bleibt für weitere Läufe geöffnet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Wird abgebrochen…</translation>
    </message>
    <message>
        <source>No training layer is checked. Check the layers whose features hold their class in a field under &quot;Layers with a class field&quot;, or choose presence and absence layers.</source>
        <translation>Es ist kein Trainingslayer aktiviert. Aktivieren Sie unter „Layer mit einem Klassenfeld“ die Layer, deren Objekte ihre Klasse in einem Feld enthalten, oder wählen Sie Präsenz- und Absenzlayer.</translation>
    </message>
    <message>
        <source>The checked training layers share no field of whole numbers or text to hold their class. Check layers that have the same class field, or add that field to them.</source>
        <translation>Die aktivierten Trainingslayer haben kein gemeinsames Feld mit ganzen Zahlen oder Text, das ihre Klasse enthalten könnte. Aktivieren Sie Layer mit demselben Klassenfeld oder fügen Sie ihnen dieses Feld hinzu.</translation>
    </message>
    <message>
        <source>The checked validation layers share no field of whole numbers or text to hold their class. Check validation layers that have the same class field, or uncheck them.</source>
        <translation>Die aktivierten Validierungslayer haben kein gemeinsames Feld mit ganzen Zahlen oder Text, das ihre Klasse enthalten könnte. Aktivieren Sie Validierungslayer mit demselben Klassenfeld oder deaktivieren Sie sie.</translation>
    </message>
    <message>
        <source>A training layer is no longer in the project. Please check the training layers again.</source>
        <translation>Ein Trainingslayer ist nicht mehr im Projekt. Bitte prüfen Sie die Auswahl der Trainingslayer erneut.</translation>
    </message>
    <message>
        <source>A validation layer is no longer in the project. Please check the validation layers again.</source>
        <translation>Ein Validierungslayer ist nicht mehr im Projekt. Bitte prüfen Sie die Auswahl der Validierungslayer erneut.</translation>
    </message>
</context>
<context>
    <name>ClassifierDialogBase</name>
    <message>
        <source>Arbolux</source>
        <translation>Arbolux</translation>
    </message>
    <message>
        <source>Feature presence layer</source>
        <translation>Präsenzlayer</translation>
    </message>
    <message>
        <source>&lt;p&gt;The vector layer whose points, lines or polygons mark where the class is present (class 1). The raster bands are sampled under its features; its file is only read.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Der Vektorlayer, dessen Punkte, Linien oder Polygone markieren, wo die Klasse vorkommt (Klasse 1). Die Rasterkanäle werden unter seinen Objekten abgetastet; seine Datei wird nur gelesen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>[multiple layers]</source>
        <translation>[mehrere Layer]</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose several presence layers at once. Click again to go back to a single layer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Mehrere Präsenzlayer auf einmal wählen. Ein weiterer Klick kehrt zu einem einzelnen Layer zurück.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Feature absence layer</source>
        <translation>Absenzlayer</translation>
    </message>
    <message>
        <source>&lt;p&gt;The vector layer whose points, lines or polygons mark where the class is absent (class 0). The raster bands are sampled under its features; its file is only read.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Der Vektorlayer, dessen Punkte, Linien oder Polygone markieren, wo die Klasse nicht vorkommt (Klasse 0). Die Rasterkanäle werden unter seinen Objekten abgetastet; seine Datei wird nur gelesen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose several absence layers at once. Click again to go back to a single layer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Mehrere Absenzlayer auf einmal wählen. Ein weiterer Klick kehrt zu einem einzelnen Layer zurück.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Raster(s) to classify</source>
        <translation>Zu klassifizierende Raster</translation>
    </message>
    <message>
        <source>&lt;p&gt;The raster layer(s) to classify. Select several (Ctrl+click) to stack their bands into one image; the output takes the grid of the stack. Their files are only read.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Der oder die zu klassifizierenden Rasterlayer. Wählen Sie mehrere (Strg+Klick), um ihre Kanäle zu einem Bild zu stapeln; die Ausgabe übernimmt das Gitter des Stapels. Ihre Dateien werden nur gelesen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Output raster</source>
        <translation>Ausgaberaster</translation>
    </message>
    <message>
        <source>&lt;p&gt;The classified GeoTIFF this run writes (one 8-bit band: 1 presence, 0 absence). Type a path or use Browse; a name without a folder goes into the last folder used, and &quot;.tif&quot; is added when missing. The tree, training points and smoothed result are written beside it as NAME_tree.yaml, NAME_train_points.shp and NAME_smooth.tif, NAME being the output&apos;s file name up to its first dot.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das klassifizierte GeoTIFF, das dieser Lauf schreibt (ein 8-Bit-Kanal: 1 Präsenz, 0 Absenz). Geben Sie einen Pfad ein oder verwenden Sie „Durchsuchen“; ein Name ohne Ordner kommt in den zuletzt verwendeten Ordner, und „.tif“ wird ergänzt, wenn es fehlt. Baum, Trainingspunkte und geglättetes Ergebnis werden daneben als NAME_tree.yaml, NAME_train_points.shp und NAME_smooth.tif geschrieben, wobei NAME der Dateiname der Ausgabe bis zu seinem ersten Punkt ist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose the output GeoTIFF in a file dialog.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Ausgabe-GeoTIFF in einem Dateidialog wählen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>&lt;p&gt;After the run, add the output GeoTIFF (and NAME_smooth.tif) to the map as styled layers. A layer that already shows one of these files is reloaded in place, keeping its style.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nach dem Lauf das Ausgabe-GeoTIFF (und NAME_smooth.tif) als gestaltete Layer zur Karte hinzufügen. Ein Layer, der eine dieser Dateien bereits zeigt, wird an Ort und Stelle neu geladen und behält seinen Stil.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Add result to map canvas</source>
        <translation>Ergebnis zur Karte hinzufügen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Also write the training samples, with their band values and class, to the shapefile NAME_train_points.shp beside the output.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Schreibt zusätzlich die Trainingsstichproben mit ihren Kanalwerten und ihrer Klasse in das Shapefile NAME_train_points.shp neben der Ausgabe.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save point layers to disk</source>
        <translation>Punktlayer auf Datenträger speichern</translation>
    </message>
    <message>
        <source>&lt;p&gt;Also write NAME_probability.tif beside the output: per pixel the percentage (0-100) of the forest&apos;s trees voting presence, or for a decision tree the share of presence among the training samples in the pixel&apos;s leaf; 255 where the map has no value. Added to the map with a white-to-red ramp when the result is.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Schreibt zusätzlich NAME_probability.tif neben die Ausgabe: je Pixel der Prozentsatz (0–100) der Bäume des Waldes, die für Präsenz stimmen, oder bei einem Entscheidungsbaum der Anteil der Präsenz unter den Trainingsstichproben im Blatt des Pixels; 255, wo die Karte keinen Wert hat. Wird mit einer Weiß-Rot-Farbskala zur Karte hinzugefügt, wenn das Ergebnis es wird.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Presence probability</source>
        <translation>Präsenzwahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Train one decision tree. The trained tree is saved to NAME_tree.yaml beside the output; a NAME_forest.yaml an earlier forest run left there is removed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Einen Entscheidungsbaum trainieren. Der trainierte Baum wird neben der Ausgabe als NAME_tree.yaml gespeichert; eine NAME_forest.yaml, die ein früherer Waldlauf dort hinterlassen hat, wird entfernt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Use decision tree</source>
        <translation>Entscheidungsbaum verwenden</translation>
    </message>
    <message>
        <source>&lt;p&gt;Decision tree only: the result is a class label, 1 or 0 (a classification tree: a pixel takes the class most training samples in its leaf have). Uncheck for a regression tree, whose leaves hold the share of presence samples: a pixel is then 1 only in a leaf of presence samples alone. Band values are always compared as numbers, so values not seen in training, fractions included, are classified by the nearest thresholds.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nur Entscheidungsbaum: Das Ergebnis ist eine Klassenbezeichnung, 1 oder 0 (ein Klassifikationsbaum: Ein Pixel erhält die Klasse, die die meisten Trainingsstichproben in seinem Blatt haben). Deaktivieren Sie dies für einen Regressionsbaum, dessen Blätter den Anteil der Präsenzstichproben enthalten: Ein Pixel ist dann nur in einem Blatt mit ausschließlich Präsenzstichproben 1. Kanalwerte werden immer als Zahlen verglichen, daher werden im Training nicht gesehene Werte, auch Brüche, nach den nächstgelegenen Schwellenwerten klassifiziert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Output values are discrete class labels</source>
        <translation>Ausgabewerte sind diskrete Klassenbezeichnungen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Train a random forest of classification trees (50 by default), each on its own random draw of the training samples; a pixel is presence where at least half of the trees say so. The forest is saved to NAME_forest.yaml beside the output; a NAME_tree.yaml an earlier tree run left there is removed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Einen Random Forest aus Klassifikationsbäumen trainieren (standardmäßig 50), jeden auf einer eigenen Zufallsauswahl der Trainingsstichproben; ein Pixel ist Präsenz, wo mindestens die Hälfte der Bäume dafür stimmt. Der Wald wird neben der Ausgabe als NAME_forest.yaml gespeichert; eine NAME_tree.yaml, die ein früherer Baumlauf dort hinterlassen hat, wird entfernt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Use random forest</source>
        <translation>Random Forest verwenden</translation>
    </message>
    <message>
        <source>&lt;p&gt;Train nothing: classify the rasters with a tree or forest file an earlier run saved (NAME_tree.yaml or NAME_forest.yaml), chosen below. The rasters must have the bands, in the same order, of the one the model was trained on. The presence and absence layers are not used, and no model file is written.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nichts trainieren: die Raster mit einer Baum- oder Wald-Datei klassifizieren, die ein früherer Lauf gespeichert hat (NAME_tree.yaml oder NAME_forest.yaml), unten zu wählen. Die Raster müssen die Kanäle, in derselben Reihenfolge, des Rasters haben, auf dem das Modell trainiert wurde. Die Präsenz- und Absenzlayer werden nicht verwendet, und es wird keine Modelldatei geschrieben.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Use saved model</source>
        <translation>Gespeichertes Modell verwenden</translation>
    </message>
    <message>
        <source>&lt;p&gt;The saved model that classifies the rasters: a NAME_tree.yaml or NAME_forest.yaml Arbolux wrote. A file Arbolux did not write, one cut short or changed, or a model of another band count is refused with the reason before anything is written.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das gespeicherte Modell, das die Raster klassifiziert: eine NAME_tree.yaml oder NAME_forest.yaml, die Arbolux geschrieben hat. Eine Datei, die Arbolux nicht geschrieben hat, eine gekürzte oder veränderte oder ein Modell mit anderer Kanalzahl wird mit Begründung abgelehnt, bevor etwas geschrieben wird.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>NAME_tree.yaml or NAME_forest.yaml</source>
        <translation>NAME_tree.yaml oder NAME_forest.yaml</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose the saved model file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die gespeicherte Modelldatei wählen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Also write NAME_smooth.tif beside the output: the result median-filtered with the kernel size on the right, which removes isolated pixels. The output itself is kept as it is.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Schreibt zusätzlich NAME_smooth.tif neben die Ausgabe: das mit der rechts angegebenen Kernelgröße medianfilterte Ergebnis, das vereinzelte Pixel entfernt. Die Ausgabe selbst bleibt, wie sie ist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Generalize resut using kernel size</source>
        <translation>Ergebnis generalisieren mit Kernelgröße</translation>
    </message>
    <message>
        <source>&lt;p&gt;Width and height in pixels of the median filter for NAME_smooth.tif (odd sizes only, 1 to 11).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Breite und Höhe des Medianfilters für NAME_smooth.tif in Pixeln (nur ungerade Größen, 1 bis 11).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The parameters of the models a run trains; the defaults suit most scenes. Kept for the next runs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Parameter der Modelle, die ein Lauf trainiert; die Standardwerte passen für die meisten Szenen. Sie werden für die nächsten Läufe beibehalten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Model parameters</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <source>Tree: maximum depth</source>
        <translation>Baum: maximale Tiefe</translation>
    </message>
    <message>
        <source>&lt;p&gt;Decision tree: the deepest a leaf may lie below the root (OpenCV grows at most 25 levels).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Entscheidungsbaum: die größte Tiefe, in der ein Blatt unter der Wurzel liegen darf (OpenCV baut höchstens 25 Ebenen).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tree: minimum samples per node</source>
        <translation>Baum: Mindeststichproben je Knoten</translation>
    </message>
    <message>
        <source>&lt;p&gt;Decision tree: a node with fewer training samples is not split.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Entscheidungsbaum: Ein Knoten mit weniger Trainingsstichproben wird nicht geteilt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Forest: number of trees</source>
        <translation>Wald: Anzahl der Bäume</translation>
    </message>
    <message>
        <source>&lt;p&gt;Random forest: the number of trees it grows. A pixel is presence where at least half of them say so.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Random Forest: die Anzahl der Bäume, die er wachsen lässt. Ein Pixel ist Präsenz, wo mindestens die Hälfte von ihnen dafür stimmt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Forest: maximum depth</source>
        <translation>Wald: maximale Tiefe</translation>
    </message>
    <message>
        <source>&lt;p&gt;Random forest: the deepest a leaf of each tree may lie below its root.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Random Forest: die größte Tiefe, in der ein Blatt jedes Baumes unter seiner Wurzel liegen darf.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Forest: minimum samples per node</source>
        <translation>Wald: Mindeststichproben je Knoten</translation>
    </message>
    <message>
        <source>&lt;p&gt;Random forest: a node with fewer training samples is not split.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Random Forest: Ein Knoten mit weniger Trainingsstichproben wird nicht geteilt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Forest: bands tried per split</source>
        <translation>Wald: Kanäle je Teilung</translation>
    </message>
    <message>
        <source>&lt;p&gt;Random forest: the number of bands drawn at random for each split, at most the band count; 0 tries the square root of the band count.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Random Forest: die Anzahl der für jede Teilung zufällig gezogenen Kanäle, höchstens die Kanalzahl; 0 verwendet die Quadratwurzel der Kanalzahl.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Forest: random seed</source>
        <translation>Wald: Zufallsstartwert</translation>
    </message>
    <message>
        <source>&lt;p&gt;Random forest: the seed of its random draws of samples and bands. The same seed and inputs give the same forest and map in every run.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Random Forest: der Startwert seiner Zufallsziehungen von Stichproben und Kanälen. Derselbe Startwert und dieselben Eingaben ergeben in jedem Lauf denselben Wald und dieselbe Karte.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Accuracy: validation folds</source>
        <translation>Genauigkeit: Validierungsteilmengen</translation>
    </message>
    <message>
        <source>&lt;p&gt;The accuracy estimate in NAME_report.json: the training samples are split into this many folds, all samples of one training feature in one fold, and each fold is scored by a model trained on the others (2 to 100; off: no estimate). The map itself is always classified by the model trained on all samples. Not used with a saved model.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Genauigkeitsschätzung in NAME_report.json: Die Trainingsstichproben werden in so viele Teilmengen aufgeteilt, alle Stichproben eines Trainingsobjekts in dieselbe Teilmenge, und jede Teilmenge wird von einem auf den übrigen trainierten Modell bewertet (2 bis 100; aus: keine Schätzung). Die Karte selbst wird immer vom Modell klassifiziert, das auf allen Stichproben trainiert wurde. Wird mit einem gespeicherten Modell nicht verwendet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Independent validation layers: features drawn apart from the training layers, sampled like them but never trained on. The map is scored on them in NAME_report.json and in the report shown after the run. Empty: no validation part.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Unabhängige Validierungslayer: Objekte, die getrennt von den Trainingslayern erhoben wurden, wie diese abgetastet, aber nie zum Training verwendet. Die Karte wird an ihnen in NAME_report.json und im nach dem Lauf gezeigten Bericht bewertet. Leer: kein Validierungsteil.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validierung</translation>
    </message>
    <message>
        <source>Presence validation layer</source>
        <translation>Präsenz-Validierungslayer</translation>
    </message>
    <message>
        <source>&lt;p&gt;The vector layer whose features mark where the class is known to be present, to score the map on (validation figures in NAME_report.json). Never trained on; its file is only read. Leave empty for none. Not used with a saved model.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Der Vektorlayer, dessen Objekte markieren, wo die Klasse bekanntermaßen vorkommt, um die Karte daran zu bewerten (Validierungswerte in NAME_report.json). Wird nie zum Training verwendet; seine Datei wird nur gelesen. Für keinen leer lassen. Wird mit einem gespeicherten Modell nicht verwendet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Absence validation layer</source>
        <translation>Absenz-Validierungslayer</translation>
    </message>
    <message>
        <source>&lt;p&gt;The vector layer whose features mark where the class is known to be absent, to score the map on (validation figures in NAME_report.json). Never trained on; its file is only read. Leave empty for none. Not used with a saved model.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Der Vektorlayer, dessen Objekte markieren, wo die Klasse bekanntermaßen nicht vorkommt, um die Karte daran zu bewerten (Validierungswerte in NAME_report.json). Wird nie zum Training verwendet; seine Datei wird nur gelesen. Für keinen leer lassen. Wird mit einem gespeicherten Modell nicht verwendet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Progress of the stage under way.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Fortschritt des laufenden Schritts.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Stages of the run done.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Erledigte Schritte des Laufs.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Train on a presence layer and an absence layer: the map answers one yes-or-no question, 1 where the class is present and 0 where it is absent.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Auf einem Präsenz- und einem Absenzlayer trainieren: Die Karte beantwortet eine Ja-Nein-Frage, 1, wo die Klasse vorkommt, und 0, wo sie nicht vorkommt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Presence and absence layers</source>
        <translation>Präsenz- und Absenzlayer</translation>
    </message>
    <message>
        <source>&lt;p&gt;Train on layers whose features each hold their class in a field (whole-number codes 0 to 254, or names, which get the codes 1, 2, ... in sorted order): the map holds every class, with a colour table and the class names in its legend.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Auf Layern trainieren, deren Objekte jeweils ihre Klasse in einem Feld enthalten (ganzzahlige Codes von 0 bis 254 oder Namen, die in sortierter Reihenfolge die Codes 1, 2, ... erhalten): Die Karte enthält jede Klasse, mit einer Farbtabelle und den Klassennamen in ihrer Legende.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Layers with a class field</source>
        <translation>Layer mit einem Klassenfeld</translation>
    </message>
    <message>
        <source>Training layers</source>
        <translation>Trainingslayer</translation>
    </message>
    <message>
        <source>&lt;p&gt;Check the vector layers whose points, lines or polygons mark the classes; each feature&apos;s class is read from the class field below, and a feature whose class is empty is skipped. Their files are only read.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Vektorlayer aktivieren, deren Punkte, Linien oder Polygone die Klassen markieren; die Klasse jedes Objekts wird aus dem Klassenfeld unten gelesen, und ein Objekt mit leerer Klasse wird übersprungen. Ihre Dateien werden nur gelesen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Class field</source>
        <translation>Klassenfeld</translation>
    </message>
    <message>
        <source>&lt;p&gt;The field that holds each training feature&apos;s class: one of the whole-number or text fields every checked layer has.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Feld, das die Klasse jedes Trainingsobjekts enthält: eines der Ganzzahl- oder Textfelder, die jeder aktivierte Layer hat.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Train on an equal number of samples of every class: as many as the smallest class has, an even random subset of the larger classes drawn with the random seed. Kept for the next runs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Auf gleich vielen Stichproben jeder Klasse trainieren: so vielen, wie die kleinste Klasse hat, aus den größeren Klassen eine gleichmäßige Zufallsauswahl, gezogen mit dem Zufallsstartwert. Wird für die nächsten Läufe beibehalten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Balance classes</source>
        <translation>Klassen ausgleichen</translation>
    </message>
    <message>
        <source>Validation layers</source>
        <translation>Validierungslayer</translation>
    </message>
    <message>
        <source>&lt;p&gt;Check the vector layers whose features hold their known class in a field, to score the map on (validation figures in NAME_report.json). Never trained on; their files are only read. None checked: no validation part. Not used with a saved model.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Vektorlayer aktivieren, deren Objekte ihre bekannte Klasse in einem Feld enthalten, um die Karte daran zu bewerten (Validierungswerte in NAME_report.json). Werden nie zum Training verwendet; ihre Dateien werden nur gelesen. Keiner aktiviert: kein Validierungsteil. Wird mit einem gespeicherten Modell nicht verwendet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Validation class field</source>
        <translation>Validierungs-Klassenfeld</translation>
    </message>
    <message>
        <source>&lt;p&gt;The field that holds each validation feature&apos;s class, by default the training layers&apos; class field: one of the whole-number or text fields every checked validation layer has.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Feld, das die Klasse jedes Validierungsobjekts enthält, standardmäßig das Klassenfeld der Trainingslayer: eines der Ganzzahl- oder Textfelder, die jeder aktivierte Validierungslayer hat.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ClassifyAlgorithm</name>
    <message>
        <source>Classify raster from presence and absence layers</source>
        <translation>Raster aus Präsenz- und Absenzlayern klassifizieren</translation>
    </message>
    <message>
        <source>Presence layers (class 1)</source>
        <translation>Präsenzlayer (Klasse 1)</translation>
    </message>
    <message>
        <source>Absence layers (class 0)</source>
        <translation>Absenzlayer (Klasse 0)</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithmus</translation>
    </message>
    <message>
        <source>Decision tree</source>
        <translation>Entscheidungsbaum</translation>
    </message>
    <message>
        <source>Random forest</source>
        <translation>Random Forest</translation>
    </message>
    <message>
        <source>Classified raster</source>
        <translation>Klassifiziertes Raster</translation>
    </message>
    <message>
        <source>Generalised raster</source>
        <translation>Generalisiertes Raster</translation>
    </message>
    <message>
        <source>Decision tree file</source>
        <translation>Entscheidungsbaum-Datei</translation>
    </message>
    <message>
        <source>Random forest file</source>
        <translation>Random-Forest-Datei</translation>
    </message>
    <message>
        <source>Training points</source>
        <translation>Trainingspunkte</translation>
    </message>
    <message>
        <source>Accuracy report (NAME_report.json)</source>
        <translation>Genauigkeitsbericht (NAME_report.json)</translation>
    </message>
    <message>
        <source>Accuracy summary</source>
        <translation>Genauigkeitsübersicht</translation>
    </message>
    <message>
        <source>Presence probability</source>
        <translation>Präsenzwahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Presence samples</source>
        <translation>Präsenzstichproben</translation>
    </message>
    <message>
        <source>Absence samples</source>
        <translation>Absenzstichproben</translation>
    </message>
    <message>
        <source>Classified %1 with the model %2.</source>
        <translation>%1 wurde mit dem Modell %2 klassifiziert.</translation>
    </message>
    <message>
        <source>Classified %1 from %2 presence and %3 absence samples.</source>
        <translation>%1 wurde aus %2 Präsenz- und %3 Absenzstichproben klassifiziert.</translation>
    </message>
    <message>
        <source>Tree: maximum depth</source>
        <translation>Baum: maximale Tiefe</translation>
    </message>
    <message>
        <source>Decision tree: the deepest a branch grows.</source>
        <translation>Entscheidungsbaum: die größte Tiefe, bis zu der ein Ast wächst.</translation>
    </message>
    <message>
        <source>Tree: minimum samples per node</source>
        <translation>Baum: Mindeststichproben je Knoten</translation>
    </message>
    <message>
        <source>Decision tree: a node with fewer training samples is not split.</source>
        <translation>Entscheidungsbaum: Ein Knoten mit weniger Trainingsstichproben wird nicht geteilt.</translation>
    </message>
    <message>
        <source>Forest: number of trees</source>
        <translation>Wald: Anzahl der Bäume</translation>
    </message>
    <message>
        <source>Random forest: the number of trees it grows.</source>
        <translation>Random Forest: die Anzahl der Bäume, die er wachsen lässt.</translation>
    </message>
    <message>
        <source>Forest: maximum depth</source>
        <translation>Wald: maximale Tiefe</translation>
    </message>
    <message>
        <source>Random forest: the deepest a branch of each tree grows.</source>
        <translation>Random Forest: die größte Tiefe, bis zu der ein Ast jedes Baumes wächst.</translation>
    </message>
    <message>
        <source>Forest: minimum samples per node</source>
        <translation>Wald: Mindeststichproben je Knoten</translation>
    </message>
    <message>
        <source>Random forest: a node with fewer training samples is not split.</source>
        <translation>Random Forest: Ein Knoten mit weniger Trainingsstichproben wird nicht geteilt.</translation>
    </message>
    <message>
        <source>Forest: bands per split</source>
        <translation>Wald: Kanäle je Teilung</translation>
    </message>
    <message>
        <source>Random forest: the bands drawn at random and tried at each split; 0 takes the square root of the band count.</source>
        <translation>Random Forest: die Kanäle, die bei jeder Teilung zufällig gezogen und geprüft werden; 0 verwendet die Quadratwurzel der Kanalzahl.</translation>
    </message>
    <message>
        <source>Forest: random seed</source>
        <translation>Wald: Zufallsstartwert</translation>
    </message>
    <message>
        <source>Random forest: the seed of its random draws; the same seed gives the same forest.</source>
        <translation>Random Forest: der Startwert seiner Zufallsziehungen; derselbe Startwert ergibt denselben Wald.</translation>
    </message>
    <message>
        <source>Rasters</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>The rasters to classify; several are stacked band by band, in the order given, into one raster of all their bands.</source>
        <translation>Die zu klassifizierenden Raster; mehrere werden Kanal für Kanal in der angegebenen Reihenfolge zu einem Raster aller ihrer Kanäle gestapelt.</translation>
    </message>
    <message>
        <source>The model trained on the samples: one decision tree, or a random forest of trees each grown on its own draw of the samples.</source>
        <translation>Das auf den Stichproben trainierte Modell: ein Entscheidungsbaum oder ein Random Forest aus Bäumen, von denen jeder auf einer eigenen Ziehung der Stichproben wächst.</translation>
    </message>
    <message>
        <source>Discrete class labels (tree)</source>
        <translation>Diskrete Klassen (Baum)</translation>
    </message>
    <message>
        <source>Save the training points</source>
        <translation>Trainingspunkte speichern</translation>
    </message>
    <message>
        <source>Writes the training samples with their band values and class beside the output as NAME_train_points.shp.</source>
        <translation>Schreibt die Trainingsstichproben mit ihren Kanalwerten und ihrer Klasse neben die Ausgabe als NAME_train_points.shp.</translation>
    </message>
    <message>
        <source>Generalise the result</source>
        <translation>Ergebnis generalisieren</translation>
    </message>
    <message>
        <source>Kernel size</source>
        <translation>Kernelgröße</translation>
    </message>
    <message>
        <source>Validation presence layers</source>
        <translation>Präsenz-Validierungslayer</translation>
    </message>
    <message>
        <source>Validation absence layers</source>
        <translation>Absenz-Validierungslayer</translation>
    </message>
    <message>
        <source>Layers the map is scored on in the accuracy report (NAME_report.json), never trained on.</source>
        <translation>Layer, an denen die Karte im Genauigkeitsbericht (NAME_report.json) bewertet wird; sie werden nie zum Training verwendet.</translation>
    </message>
    <message>
        <source>Cross-validation folds</source>
        <translation>Kreuzvalidierungsteilmengen</translation>
    </message>
    <message>
        <source>The folds of the cross-validation that estimates the accuracy, grouped by training feature; 0 for no estimate.</source>
        <translation>Die Teilmengen der Kreuzvalidierung, die die Genauigkeit schätzt, gruppiert nach Trainingsobjekt; 0 für keine Schätzung.</translation>
    </message>
    <message>
        <source>The one-band 8-bit GeoTIFF of the predictions; the other files go beside it under its base name.</source>
        <translation>Das einkanalige 8-Bit-GeoTIFF der Vorhersagen; die übrigen Dateien werden unter seinem Basisnamen daneben geschrieben.</translation>
    </message>
    <message>
        <source>classification,decision tree,random forest,presence,absence,train,supervised,land cover,class field,classes</source>
        <translation>Klassifikation,Entscheidungsbaum,Random Forest,Präsenz,Absenz,trainieren,überwacht,Landbedeckung,Klassenfeld,Klassen</translation>
    </message>
    <message>
        <source>Vector layers marking where the class is present: every band value under their points, lines and polygons is a training sample of class 1. Leave empty for a run from layers with a class field.</source>
        <translation>Vektorlayer, die markieren, wo die Klasse vorkommt: Jeder Kanalwert unter ihren Punkten, Linien und Polygonen ist eine Trainingsstichprobe der Klasse 1. Für einen Lauf aus Layern mit einem Klassenfeld leer lassen.</translation>
    </message>
    <message>
        <source>Vector layers marking where the class is absent: every band value under their points, lines and polygons is a training sample of class 0. Leave empty for a run from layers with a class field.</source>
        <translation>Vektorlayer, die markieren, wo die Klasse nicht vorkommt: Jeder Kanalwert unter ihren Punkten, Linien und Polygonen ist eine Trainingsstichprobe der Klasse 0. Für einen Lauf aus Layern mit einem Klassenfeld leer lassen.</translation>
    </message>
    <message>
        <source>Training layers (class field)</source>
        <translation>Trainingslayer (Klassenfeld)</translation>
    </message>
    <message>
        <source>Instead of presence and absence layers: vector layers whose features each hold their class in the class field, for a map of all their classes.</source>
        <translation>Statt Präsenz- und Absenzlayern: Vektorlayer, deren Objekte jeweils ihre Klasse im Klassenfeld enthalten, für eine Karte all ihrer Klassen.</translation>
    </message>
    <message>
        <source>Class field</source>
        <translation>Klassenfeld</translation>
    </message>
    <message>
        <source>The field of the training layers holding each feature&apos;s class: whole numbers 0 to 254, kept as the class codes, or text names, coded 1, 2, ... in sorted order.</source>
        <translation>Das Feld der Trainingslayer, das die Klasse jedes Objekts enthält: ganze Zahlen von 0 bis 254, die als Klassencodes bleiben, oder Textnamen, in sortierter Reihenfolge mit 1, 2, ... codiert.</translation>
    </message>
    <message>
        <source>Decision tree: the leaves hold classes (checked) or the share of presence samples (a regression tree, for presence and absence runs only).</source>
        <translation>Entscheidungsbaum: Die Blätter enthalten Klassen (aktiviert) oder den Anteil der Präsenzstichproben (ein Regressionsbaum, nur für Präsenz-Absenz-Läufe).</translation>
    </message>
    <message>
        <source>Also writes NAME_smooth.tif, the result median-filtered (a map of classes: majority-filtered) with the kernel size below.</source>
        <translation>Schreibt zusätzlich NAME_smooth.tif, das mit der unten angegebenen Kernelgröße mediangefilterte (bei einer Klassenkarte: mehrheitsgefilterte) Ergebnis.</translation>
    </message>
    <message>
        <source>The width in pixels of the median (or majority) filter of the generalisation.</source>
        <translation>Die Breite des Median- (oder Mehrheits-)Filters der Generalisierung in Pixeln.</translation>
    </message>
    <message>
        <source>Validation layers (class field)</source>
        <translation>Validierungslayer (Klassenfeld)</translation>
    </message>
    <message>
        <source>Layers with a class field the map of a run from a class field is scored on in the accuracy report, never trained on.</source>
        <translation>Layer mit einem Klassenfeld, an denen die Karte eines Laufs aus einem Klassenfeld im Genauigkeitsbericht bewertet wird; sie werden nie zum Training verwendet.</translation>
    </message>
    <message>
        <source>Validation class field</source>
        <translation>Validierungs-Klassenfeld</translation>
    </message>
    <message>
        <source>The field of the validation layers holding each feature&apos;s class; empty: the training layers&apos; class field.</source>
        <translation>Das Feld der Validierungslayer, das die Klasse jedes Objekts enthält; leer: das Klassenfeld der Trainingslayer.</translation>
    </message>
    <message>
        <source>Balance the classes</source>
        <translation>Klassen ausgleichen</translation>
    </message>
    <message>
        <source>Trains on an equal number of samples of every class: an even random subset of the larger classes, drawn with the seed.</source>
        <translation>Trainiert auf gleich vielen Stichproben jeder Klasse: einer gleichmäßigen Zufallsauswahl der größeren Klassen, gezogen mit dem Startwert.</translation>
    </message>
    <message>
        <source>Also writes NAME_probability.tif: per pixel the percentage of the forest&apos;s trees voting presence, or of presence among the training samples in the tree&apos;s leaf (0-100; 255 where the map has no value); for a map of classes one band per class, named after it.</source>
        <translation>Schreibt zusätzlich NAME_probability.tif: je Pixel der Prozentsatz der Bäume des Waldes, die für Präsenz stimmen, oder der Präsenz unter den Trainingsstichproben im Blatt des Baumes (0–100; 255, wo die Karte keinen Wert hat); bei einer Klassenkarte ein Kanal je Klasse, nach ihr benannt.</translation>
    </message>
    <message>
        <source>Map style (NAME.qml)</source>
        <translation>Kartenstil (NAME.qml)</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Klassen</translation>
    </message>
    <message>
        <source>Classified %1 into %2 classes from their samples: %3.</source>
        <translation>%1 wurde aus ihren Stichproben in %2 Klassen klassifiziert: %3.</translation>
    </message>
    <message>
        <source>Trains a decision tree or a random forest on band values under vector layers and predicts every pixel into a one-band 8-bit GeoTIFF with the input&apos;s grid. Several rasters are stacked band by band first.

Two kinds of run. From presence and absence layers: the band values under the presence layers are samples of class 1, those under the absence layers of class 0, and the map answers that one question. From training layers with a class field (&quot;Training layers (class field)&quot; and &quot;Class field&quot;, with no presence or absence layer): each feature&apos;s class is its value of the field, whole numbers 0 to 254 kept as the class codes or text names coded 1, 2, ... in sorted order; features without a class are skipped and counted in the report. The map then holds the class codes (255 where there is no data) with a colour table and the classes&apos; names, and NAME.qml beside it gives QGIS the same look. Its validation layers take a class field too (&quot;Validation class field&quot;, else the training&apos;s), and &quot;Balance the classes&quot; trains on as many samples of each class.

Beside the output NAME.tif it writes, as the Arbolux dialog does: NAME_tree.yaml (decision tree runs) or NAME_forest.yaml (random forest runs), removing the other kind&apos;s model an earlier run left there; NAME_report.json, the accuracy report (cross-validation folds and validation layers), with its tables NAME_confusion.csv and NAME_accuracy.csv and its page NAME_report.html (the Results Viewer opens it); NAME_train_points.shp (&quot;Save the training points&quot;), NAME_smooth.tif (&quot;Generalise the result&quot;: the median of a presence and absence map, the majority of a map of classes) and NAME_probability.tif (&quot;Presence probability&quot;: one band of presence, or one band per class). The files are put in place only when the whole run succeeds; a failed or cancelled run leaves earlier files as they were.

A run is refused before any raster is read when a layer is given on both sides or twice, or as training and validation layer with a class field; and before training when more than half of a class&apos;s samples lie on pixels sampled for another class.

The model parameters are among the advanced parameters; each parameter&apos;s tooltip says what it does.</source>
        <translation>Trainiert einen Entscheidungsbaum oder einen Random Forest auf den Kanalwerten unter Vektorlayern und sagt jedes Pixel in ein einkanaliges 8-Bit-GeoTIFF im Raster der Eingabe vorher. Mehrere Raster werden zuerst Kanal für Kanal gestapelt.

Zwei Arten von Läufen. Aus Präsenz- und Absenzlayern: Die Kanalwerte unter den Präsenzlayern sind Stichproben der Klasse 1, die unter den Absenzlayern der Klasse 0, und die Karte beantwortet diese eine Frage. Aus Trainingslayern mit einem Klassenfeld („Trainingslayer (Klassenfeld)“ und „Klassenfeld“, ohne Präsenz- oder Absenzlayer): Die Klasse jedes Objekts ist sein Wert im Feld, ganze Zahlen von 0 bis 254, die als Klassencodes bleiben, oder Textnamen, in sortierter Reihenfolge mit 1, 2, ... codiert; Objekte ohne Klasse werden übersprungen und im Bericht gezählt. Die Karte enthält dann die Klassencodes (255, wo keine Daten vorliegen) mit einer Farbtabelle und den Namen der Klassen, und NAME.qml daneben gibt QGIS dasselbe Aussehen. Ihre Validierungslayer haben ebenfalls ein Klassenfeld („Validierungs-Klassenfeld“, sonst das des Trainings), und „Klassen ausgleichen“ trainiert auf gleich vielen Stichproben jeder Klasse.

Neben die Ausgabe NAME.tif schreibt es, wie der Arbolux-Dialog: NAME_tree.yaml (Entscheidungsbaum-Läufe) oder NAME_forest.yaml (Random-Forest-Läufe), wobei das Modell der anderen Art, das ein früherer Lauf dort hinterlassen hat, entfernt wird; NAME_report.json, den Genauigkeitsbericht (Kreuzvalidierungsteilmengen und Validierungslayer), mit seinen Tabellen NAME_confusion.csv und NAME_accuracy.csv und seiner Seite NAME_report.html (die Ergebnisanzeige öffnet sie); NAME_train_points.shp („Trainingspunkte speichern“), NAME_smooth.tif („Ergebnis generalisieren“: der Median einer Präsenz-Absenz-Karte, die Mehrheit einer Klassenkarte) und NAME_probability.tif („Präsenzwahrscheinlichkeit“: ein Kanal für Präsenz oder ein Kanal je Klasse). Die Dateien werden erst an ihren Platz gebracht, wenn der gesamte Lauf gelingt; ein fehlgeschlagener oder abgebrochener Lauf lässt frühere Dateien unverändert.

Ein Lauf wird abgelehnt, bevor ein Raster gelesen wird, wenn ein Layer auf beiden Seiten oder doppelt angegeben ist oder als Trainings- und Validierungslayer mit Klassenfeld; und vor dem Training, wenn mehr als die Hälfte der Stichproben einer Klasse auf Pixeln liegt, die für eine andere Klasse abgetastet wurden.

Die Modellparameter befinden sich unter den erweiterten Parametern; der Tooltip jedes Parameters erklärt, was er bewirkt.</translation>
    </message>
    <message>
        <source>Accuracy report page (NAME_report.html)</source>
        <translation>Seite des Genauigkeitsberichts (NAME_report.html)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 or more</source>
        <translation>%1 oder mehr</translation>
    </message>
    <message>
        <source>odd, %1</source>
        <translation>ungerade, %1</translation>
    </message>
    <message>
        <source>0 or %1</source>
        <translation>0 oder %1</translation>
    </message>
    <message>
        <source>Raster to classify; repeat it to stack the bands of several rasters.</source>
        <translation>Zu klassifizierendes Raster; wiederholen, um die Kanäle mehrerer Raster zu stapeln.</translation>
    </message>
    <message>
        <source>Vector layer marking presence (class 1): a file, or PATH|layername=NAME; repeatable.</source>
        <translation>Vektorlayer, der Präsenz markiert (Klasse 1): eine Datei oder PATH|layername=NAME; wiederholbar.</translation>
    </message>
    <message>
        <source>Vector layer marking absence (class 0): a file, or PATH|layername=NAME; repeatable.</source>
        <translation>Vektorlayer, der Absenz markiert (Klasse 0): eine Datei oder PATH|layername=NAME; wiederholbar.</translation>
    </message>
    <message>
        <source>Vector layer whose features (points, lines or polygons) hold their class in --class-field: a file, or PATH|layername=NAME; repeatable. The map then holds all their classes instead of presence and absence.</source>
        <translation>Vektorlayer, dessen Objekte (Punkte, Linien oder Polygone) ihre Klasse in --class-field enthalten: eine Datei oder PATH|layername=NAME; wiederholbar. Die Karte enthält dann all ihre Klassen statt Präsenz und Absenz.</translation>
    </message>
    <message>
        <source>The field of the --training layers holding each feature&apos;s class: whole numbers 0..254, kept as the map&apos;s codes, or text names, numbered 1..K in the order of their Unicode code points. Features whose class is empty are left out and counted in the report.</source>
        <translation>Das Feld der --training-Layer, das die Klasse jedes Objekts enthält: ganze Zahlen 0..254, die als Codes der Karte bleiben, oder Textnamen, nummeriert 1..K in der Reihenfolge ihrer Unicode-Codepunkte. Objekte mit leerer Klasse werden ausgelassen und im Bericht gezählt.</translation>
    </message>
    <message>
        <source>Output GeoTIFF (&quot;.tif&quot; is appended when missing).</source>
        <translation>Ausgabe-GeoTIFF („.tif“ wird ergänzt, wenn es fehlt).</translation>
    </message>
    <message>
        <source>dtree (decision tree, the default) or rtrees (random forest).</source>
        <translation>dtree (Entscheidungsbaum, Standard) oder rtrees (Random Forest).</translation>
    </message>
    <message>
        <source>Decision tree: output values are discrete class labels (the default).</source>
        <translation>Entscheidungsbaum: Ausgabewerte sind diskrete Klassenbezeichnungen (Standard).</translation>
    </message>
    <message>
        <source>Decision tree: treat band values and output as continuous (regression).</source>
        <translation>Entscheidungsbaum: Kanalwerte und Ausgabe als stetig behandeln (Regression).</translation>
    </message>
    <message>
        <source>Maximum depth of the tree, or of each tree of the forest (%1; default %2 for the tree, %3 for the forest).</source>
        <translation>Maximale Tiefe des Baumes oder jedes Baumes des Waldes (%1; Standard %2 für den Baum, %3 für den Wald).</translation>
    </message>
    <message>
        <source>A node with fewer training samples is not split (%1; default %2 for the tree, %3 for the forest).</source>
        <translation>Ein Knoten mit weniger Trainingsstichproben wird nicht geteilt (%1; Standard %2 für den Baum, %3 für den Wald).</translation>
    </message>
    <message>
        <source>Random forest: the number of trees it grows (%1; default %2).</source>
        <translation>Random Forest: die Anzahl der Bäume, die er wachsen lässt (%1; Standard %2).</translation>
    </message>
    <message>
        <source>Random forest: the bands tried at each split (%1, at most the band count; default %2, the square root of the band count).</source>
        <translation>Random Forest: die bei jeder Teilung geprüften Kanäle (%1, höchstens die Kanalzahl; Standard %2, die Quadratwurzel der Kanalzahl).</translation>
    </message>
    <message>
        <source>Random forest: the seed of its random draws; the same seed gives the same forest (%1; default %2).</source>
        <translation>Random Forest: der Startwert seiner Zufallsziehungen; derselbe Startwert ergibt denselben Wald (%1; Standard %2).</translation>
    </message>
    <message>
        <source>Apply this tree or forest file that an earlier run saved (NAME_tree.yaml, NAME_forest.yaml) instead of training a model: --presence and --absence are not needed. The raster must have the bands, in the same order, of the one the model was trained on.</source>
        <translation>Diese Baum- oder Wald-Datei anwenden, die ein früherer Lauf gespeichert hat (NAME_tree.yaml, NAME_forest.yaml), statt ein Modell zu trainieren: --presence und --absence werden nicht benötigt. Das Raster muss die Kanäle, in derselben Reihenfolge, des Rasters haben, auf dem das Modell trainiert wurde.</translation>
    </message>
    <message>
        <source>Also write &quot;_smooth.tif&quot;, the result generalised with a K x K median filter (K %1).</source>
        <translation>Zusätzlich „_smooth.tif“ schreiben, das mit einem Medianfilter von K x K generalisierte Ergebnis (K %1).</translation>
    </message>
    <message>
        <source>Classify (and smooth) only this window of the raster: column and row of its top-left pixel, its width and height. The output is georeferenced to the window; windows put together give the whole raster&apos;s files.</source>
        <translation>Nur dieses Fenster des Rasters klassifizieren (und glätten): Spalte und Zeile seines linken oberen Pixels, seine Breite und Höhe. Die Ausgabe ist auf das Fenster georeferenziert; zusammengesetzte Fenster ergeben die Dateien des ganzen Rasters.</translation>
    </message>
    <message>
        <source>Save the training points as &quot;_train_points.shp&quot;.</source>
        <translation>Die Trainingspunkte als „_train_points.shp“ speichern.</translation>
    </message>
    <message>
        <source>Estimate the accuracy by K-fold cross-validation grouped by training feature (%1; default %2; 0 for no estimate).</source>
        <translation>Die Genauigkeit durch K-fache Kreuzvalidierung schätzen, gruppiert nach Trainingsobjekt (%1; Standard %2; 0 für keine Schätzung).</translation>
    </message>
    <message>
        <source>Vector layer of presence the map is scored on, never trained on; repeatable.</source>
        <translation>Vektorlayer mit Präsenz, an dem die Karte bewertet, aber nie trainiert wird; wiederholbar.</translation>
    </message>
    <message>
        <source>Vector layer of absence the map is scored on, never trained on; repeatable.</source>
        <translation>Vektorlayer mit Absenz, an dem die Karte bewertet, aber nie trainiert wird; wiederholbar.</translation>
    </message>
    <message>
        <source>Vector layer with a class field the map of a --training run is scored on, never trained on; repeatable.</source>
        <translation>Vektorlayer mit einem Klassenfeld, an dem die Karte eines --training-Laufs bewertet, aber nie trainiert wird; wiederholbar.</translation>
    </message>
    <message>
        <source>The class field of the --validate layers (default: the --class-field).</source>
        <translation>Das Klassenfeld der --validate-Layer (Standard: das --class-field).</translation>
    </message>
    <message>
        <source>Train on an equal number of samples of every class: as many as the smallest class has (at most --max-samples), an even random subset of the larger classes drawn with the run&apos;s seed (--seed, or its default).</source>
        <translation>Auf gleich vielen Stichproben jeder Klasse trainieren: so vielen, wie die kleinste Klasse hat (höchstens --max-samples), einer gleichmäßigen Zufallsauswahl der größeren Klassen, gezogen mit dem Startwert des Laufs (--seed oder dessen Standard).</translation>
    </message>
    <message>
        <source>Also write &quot;_probability.tif&quot;: per pixel the percentage of the forest&apos;s trees voting presence, or of presence among the training samples in the tree&apos;s leaf (0-100; 255 where the map has no value).</source>
        <translation>Zusätzlich „_probability.tif“ schreiben: je Pixel der Prozentsatz der Bäume des Waldes, die für Präsenz stimmen, oder der Präsenz unter den Trainingsstichproben im Blatt des Baumes (0–100; 255, wo die Karte keinen Wert hat).</translation>
    </message>
    <message>
        <source>Only train the model and save it at the output&apos;s name (NAME_tree.yaml or NAME_forest.yaml, with NAME_report.json), without classifying the raster; --model then applies it, for example to every tile of a large mosaic.</source>
        <translation>Nur das Modell trainieren und unter dem Namen der Ausgabe speichern (NAME_tree.yaml oder NAME_forest.yaml, mit NAME_report.json), ohne das Raster zu klassifizieren; --model wendet es danach an, zum Beispiel auf jede Kachel eines großen Mosaiks.</translation>
    </message>
    <message>
        <source>No-data value for input bands that have none (such pixels are not sampled and get 255 in the map); &quot;none&quot; ignores the %1 setting.</source>
        <translation>NoData-Wert für Eingabekanäle, die keinen haben (solche Pixel werden nicht abgetastet und erhalten in der Karte 255); „none“ ignoriert die Einstellung %1.</translation>
    </message>
    <message>
        <source>Most training samples per class (default %1, or the %2 setting); a class with more is trained on an even random subset, the same on every run. 0: no limit.</source>
        <translation>Höchstzahl der Trainingsstichproben je Klasse (Standard %1 oder die Einstellung %2); eine Klasse mit mehr wird auf einer gleichmäßigen Zufallsauswahl trainiert, in jedem Lauf derselben. 0: keine Grenze.</translation>
    </message>
    <message>
        <source>Print no progress and no summary.</source>
        <translation>Keinen Fortschritt und keine Zusammenfassung ausgeben.</translation>
    </message>
    <message>
        <source>Also print the run&apos;s diagnostic lines.</source>
        <translation>Zusätzlich die Diagnosezeilen des Laufs ausgeben.</translation>
    </message>
    <message>
        <source>Classifies rasters with a decision tree or a random forest trained on presence and absence layers, or on layers whose features hold their class in a field, and writes a one-band 8-bit GeoTIFF of the predictions.</source>
        <translation>Klassifiziert Raster mit einem Entscheidungsbaum oder einem Random Forest, der auf Präsenz- und Absenzlayern oder auf Layern, deren Objekte ihre Klasse in einem Feld enthalten, trainiert wird, und schreibt ein einkanaliges 8-Bit-GeoTIFF der Vorhersagen.</translation>
    </message>
    <message>
        <source>--window takes four whole numbers: XOFF YOFF (%1 or more) XSIZE YSIZE (%2 or more).</source>
        <translation>--window nimmt vier ganze Zahlen: XOFF YOFF (%1 oder mehr) XSIZE YSIZE (%2 oder mehr).</translation>
    </message>
    <message>
        <source>--training takes layers with a class field and %1 presence or absence layers: a run is trained from one kind. Leave out %1, or --training.</source>
        <translation>--training nimmt Layer mit einem Klassenfeld und %1 Präsenz- oder Absenzlayer: Ein Lauf wird aus einer einzigen Art trainiert. Lassen Sie %1 oder --training weg.</translation>
    </message>
    <message>
        <source>--training needs --class-field NAME, the field that holds each feature&apos;s class.</source>
        <translation>--training braucht --class-field NAME, das Feld, das die Klasse jedes Objekts enthält.</translation>
    </message>
    <message>
        <source>--no-discrete trains a regression tree, and a run from --training layers trains a classifier of their classes: leave out --no-discrete.</source>
        <translation>--no-discrete trainiert einen Regressionsbaum, und ein Lauf aus --training-Layern trainiert einen Klassifikator ihrer Klassen: Lassen Sie --no-discrete weg.</translation>
    </message>
    <message>
        <source>%1 scores a presence and absence run: score a run from --training layers with --validate PATH.</source>
        <translation>%1 bewertet einen Präsenz-Absenz-Lauf: Bewerten Sie einen Lauf aus --training-Layern mit --validate PATH.</translation>
    </message>
    <message>
        <source>--class-field names the class field of the --training layers: add --training PATH, or leave out --class-field.</source>
        <translation>--class-field benennt das Klassenfeld der --training-Layer: Fügen Sie --training PATH hinzu oder lassen Sie --class-field weg.</translation>
    </message>
    <message>
        <source>--validate takes layers with a class field, which score a run from --training layers: score a presence and absence run with --validate-presence and --validate-absence.</source>
        <translation>--validate nimmt Layer mit einem Klassenfeld, die einen Lauf aus --training-Layern bewerten: Bewerten Sie einen Präsenz-Absenz-Lauf mit --validate-presence und --validate-absence.</translation>
    </message>
    <message>
        <source>--validate-class-field names the class field of the --validate layers: add --validate PATH, or leave out --validate-class-field.</source>
        <translation>--validate-class-field benennt das Klassenfeld der --validate-Layer: Fügen Sie --validate PATH hinzu oder lassen Sie --validate-class-field weg.</translation>
    </message>
    <message>
        <source>%1 takes the name of a field.</source>
        <translation>%1 nimmt den Namen eines Feldes.</translation>
    </message>
    <message>
        <source>No raster given: use --raster PATH.</source>
        <translation>Kein Raster angegeben: Verwenden Sie --raster PATH.</translation>
    </message>
    <message>
        <source>No output file given: use --output PATH.</source>
        <translation>Keine Ausgabedatei angegeben: Verwenden Sie --output PATH.</translation>
    </message>
    <message>
        <source>--output %1 names a folder: give the output file&apos;s name, such as %2.</source>
        <translation>--output %1 benennt einen Ordner: Geben Sie den Namen der Ausgabedatei an, etwa %2.</translation>
    </message>
    <message>
        <source>--train-only writes no classified raster: leave out %1.</source>
        <translation>--train-only schreibt kein klassifiziertes Raster: Lassen Sie %1 weg.</translation>
    </message>
    <message>
        <source>--model takes the path of a tree or forest file.</source>
        <translation>--model nimmt den Pfad einer Baum- oder Wald-Datei.</translation>
    </message>
    <message>
        <source>%1 is for training a model, and --model applies a saved one: leave out %1.</source>
        <translation>%1 dient zum Trainieren eines Modells, und --model wendet ein gespeichertes an: Lassen Sie %1 weg.</translation>
    </message>
    <message>
        <source>Presense or absence layer(s) are not specified: use --presence PATH and --absence PATH.</source>
        <translation>Präsenz- oder Absenzlayer sind nicht angegeben: Verwenden Sie --presence PATH und --absence PATH.</translation>
    </message>
    <message>
        <source>Unknown algorithm &quot;%1&quot;: use dtree or rtrees.</source>
        <translation>Unbekannter Algorithmus „%1“: Verwenden Sie dtree oder rtrees.</translation>
    </message>
    <message>
        <source>--discrete and --no-discrete exclude each other.</source>
        <translation>--discrete und --no-discrete schließen sich gegenseitig aus.</translation>
    </message>
    <message>
        <source>%1 is a parameter of the random forest: add --algorithm rtrees, or leave out %1.</source>
        <translation>%1 ist ein Parameter des Random Forest: Fügen Sie --algorithm rtrees hinzu oder lassen Sie %1 weg.</translation>
    </message>
    <message>
        <source>%1 takes a whole number, not &quot;%2&quot;.</source>
        <translation>%1 nimmt eine ganze Zahl, nicht „%2“.</translation>
    </message>
    <message>
        <source>--window takes one --raster. Stack the rasters into one first (for example with gdalbuildvrt -separate).</source>
        <translation>--window nimmt ein einziges --raster. Stapeln Sie die Raster zuerst zu einem (zum Beispiel mit gdalbuildvrt -separate).</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>The no-data value &quot;%1&quot; is not a number: use --nodata V with a number, or --nodata none.</source>
        <translation>Der NoData-Wert „%1“ ist keine Zahl: Verwenden Sie --nodata V mit einer Zahl oder --nodata none.</translation>
    </message>
    <message>
        <source> with `--algorithm rtrees`</source>
        <translation> mit `--algorithm rtrees`</translation>
    </message>
</context>
<context>
    <name>FoldSpinBox</name>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
</context>
<context>
    <name>LayerSelectorDialogBase</name>
    <message>
        <source>Select layers</source>
        <translation>Layer wählen</translation>
    </message>
    <message>
        <source>&lt;p&gt;The project&apos;s vector layers. Select the ones to sample for this side (Ctrl+click or Shift+click for several) and press OK; their files are only read.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Vektorlayer des Projekts. Wählen Sie die für diese Seite abzutastenden (Strg+Klick oder Umschalt+Klick für mehrere) und drücken Sie OK; ihre Dateien werden nur gelesen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cannot open %1 for writing: %2</source>
        <translation>%1 kann nicht zum Schreiben geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2</source>
        <translation>Das Schreiben von %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The model file %1 cannot be used: %2</source>
        <translation>Die Modelldatei %1 ist nicht verwendbar: %2</translation>
    </message>
    <message>
        <source>it is not a tree or forest file written by Arbolux.</source>
        <translation>Sie ist keine von Arbolux geschriebene Baum- oder Wald-Datei.</translation>
    </message>
    <message>
        <source>it does not exist.</source>
        <translation>Sie existiert nicht.</translation>
    </message>
    <message>
        <source>it is not a file.</source>
        <translation>Sie ist keine Datei.</translation>
    </message>
    <message>
        <source>its last line, which Arbolux writes to tell a complete file, is missing: the file is truncated, or it was not written by this version of Arbolux. Train the model again.</source>
        <translation>Ihre letzte Zeile, die Arbolux schreibt, um eine vollständige Datei zu kennzeichnen, fehlt: Die Datei ist abgeschnitten oder wurde nicht von dieser Version von Arbolux geschrieben. Trainieren Sie das Modell erneut.</translation>
    </message>
    <message>
        <source>it was changed or damaged after Arbolux wrote it (its check line does not match its content). Train the model again.</source>
        <translation>Sie wurde verändert oder beschädigt, nachdem Arbolux sie geschrieben hat (ihre Prüfzeile passt nicht zu ihrem Inhalt). Trainieren Sie das Modell erneut.</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>Sie kann nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>it holds no trained model.</source>
        <translation>Sie enthält kein trainiertes Modell.</translation>
    </message>
    <message>
        <source>Arbolux</source>
        <translation>Arbolux</translation>
    </message>
    <message>
        <source>Raster classification using decision tree</source>
        <translation>Rasterklassifikation mit Entscheidungsbaum</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Erweiterungen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Vector layer %1 does not exist.</source>
        <translation>Der Vektorlayer %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 holds several layers (%2). Name the one to use: &quot;%1|layername=%3&quot;.</source>
        <translation>%1 enthält mehrere Layer (%2). Nennen Sie den zu verwendenden: „%1|layername=%3“.</translation>
    </message>
    <message>
        <source>Cannot open %1 as a vector layer.</source>
        <translation>%1 kann nicht als Vektorlayer geöffnet werden.</translation>
    </message>
    <message>
        <source>Layer %1 has no geometry, so it cannot mark presence or absence.</source>
        <translation>Der Layer %1 hat keine Geometrie und kann daher weder Präsenz noch Absenz markieren.</translation>
    </message>
    <message>
        <source>Trained %1 in %2 s from %3 presence and %4 absence samples.</source>
        <translation>%1 wurde in %2 s aus %3 Präsenz- und %4 Absenzstichproben trainiert.</translation>
    </message>
    <message>
        <source>Classified %1 in %2 s from %3 presence and %4 absence samples.</source>
        <translation>%1 wurde in %2 s aus %3 Präsenz- und %4 Absenzstichproben klassifiziert.</translation>
    </message>
    <message>
        <source>Classified %1 in %2 s with the model %3.</source>
        <translation>%1 wurde in %2 s mit dem Modell %3 klassifiziert.</translation>
    </message>
    <message>
        <source>%1 samples on pixels without data were left out.</source>
        <translation>%1 Stichproben auf Pixeln ohne Daten wurden ausgelassen.</translation>
    </message>
    <message>
        <source>%1 pixels have no data: 255 in the map, its no-data value.</source>
        <translation>%1 Pixel haben keine Daten: 255 in der Karte, ihr NoData-Wert.</translation>
    </message>
    <message>
        <source>Raster %1 does not exist.</source>
        <translation>Das Raster %1 existiert nicht.</translation>
    </message>
    <message>
        <source>its classes (the node &quot;%1&quot;) do not go with its model.</source>
        <translation>Ihre Klassen (der Knoten „%1“) passen nicht zu ihrem Modell.</translation>
    </message>
    <message>
        <source>Layer %1 has no geometry, so it cannot mark where its classes are.</source>
        <translation>Der Layer %1 hat keine Geometrie und kann daher nicht markieren, wo seine Klassen liegen.</translation>
    </message>
    <message>
        <source>Trained %1 in %2 s from %3 samples of %4 classes.</source>
        <translation>%1 wurde in %2 s aus %3 Stichproben von %4 Klassen trainiert.</translation>
    </message>
    <message>
        <source>Classified %1 in %2 s from %3 samples of %4 classes.</source>
        <translation>%1 wurde in %2 s aus %3 Stichproben von %4 Klassen klassifiziert.</translation>
    </message>
    <message>
        <source>it does not hold a model as Arbolux writes it (%1): it was changed after Arbolux wrote it. Train the model again.</source>
        <translation>sie enthält kein Modell, wie Arbolux es schreibt (%1): Sie wurde verändert, nachdem Arbolux sie geschrieben hat. Trainieren Sie das Modell erneut.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 holds the unknown entry &quot;%2&quot;</source>
        <translation>%1 enthält den unbekannten Eintrag „%2“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>„%1“ fehlt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>„%1“ ist keine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a finite number</source>
        <translation>„%1“ ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not list %2 values</source>
        <translation>„%1“ führt nicht %2 Werte auf</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a value that is not a whole number from %2 to %3</source>
        <translation>„%1“ enthält einen Wert, der keine ganze Zahl von %2 bis %3 ist</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a value that is not a finite number</source>
        <translation>„%1“ enthält einen Wert, der keine endliche Zahl ist</translation>
    </message>
    <message>
        <source>the model is not a map of entries</source>
        <translation>das Modell ist keine Zuordnung von Einträgen</translation>
    </message>
    <message>
        <source>the model</source>
        <translation>das Modell</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a map of entries</source>
        <translation>„%1“ ist keine Zuordnung von Einträgen</translation>
    </message>
    <message>
        <source>the tree</source>
        <translation>der Baum</translation>
    </message>
    <message>
        <source>&quot;trees&quot; does not list the %1 trees of &quot;ntrees&quot;</source>
        <translation>„trees“ führt nicht die %1 Bäume von „ntrees“ auf</translation>
    </message>
    <message>
        <source>tree %1</source>
        <translation>Baum %1</translation>
    </message>
    <message>
        <source>%1 is not a map of entries</source>
        <translation>%1 ist keine Zuordnung von Einträgen</translation>
    </message>
    <message>
        <source>the response&apos;s type in &quot;var_type&quot; does not go with &quot;is_classifier&quot;</source>
        <translation>der Typ der Zielgröße in „var_type“ passt nicht zu „is_classifier“</translation>
    </message>
    <message>
        <source>&quot;var_idx&quot; does not list the bands in order</source>
        <translation>„var_idx“ führt die Kanäle nicht der Reihe nach auf</translation>
    </message>
    <message>
        <source>a regression has &quot;class_labels&quot;</source>
        <translation>eine Regression hat „class_labels“</translation>
    </message>
    <message>
        <source>&quot;class_labels&quot; does not list the classifier&apos;s classes</source>
        <translation>„class_labels“ führt nicht die Klassen des Klassifikators auf</translation>
    </message>
    <message>
        <source>&quot;class_labels&quot; do not ascend</source>
        <translation>„class_labels“ sind nicht aufsteigend</translation>
    </message>
    <message>
        <source>&quot;cat_ofs&quot; is missing</source>
        <translation>„cat_ofs“ fehlt</translation>
    </message>
    <message>
        <source>&quot;cat_ofs&quot; gives band %1 categories that do not go with its type</source>
        <translation>„cat_ofs“ gibt Kanal %1 Kategorien, die nicht zu seinem Typ passen</translation>
    </message>
    <message>
        <source>the categories of band %1 in &quot;cat_map&quot; do not ascend</source>
        <translation>die Kategorien von Kanal %1 in „cat_map“ sind nicht aufsteigend</translation>
    </message>
    <message>
        <source>%1 has no node list</source>
        <translation>%1 hat keine Knotenliste</translation>
    </message>
    <message>
        <source>node %1 of %2</source>
        <translation>%2, Knoten %1</translation>
    </message>
    <message>
        <source>it comes after the tree&apos;s last leaf</source>
        <translation>er folgt auf das letzte Blatt des Baums</translation>
    </message>
    <message>
        <source>its depth is %1 where its place in the list gives %2</source>
        <translation>seine Tiefe ist %1, während seine Stelle in der Liste %2 ergibt</translation>
    </message>
    <message>
        <source>it splits deeper than %1 levels</source>
        <translation>er teilt sich tiefer als %1 Ebenen</translation>
    </message>
    <message>
        <source>%1 ends before every split has its two children (the list is cut short)</source>
        <translation>%1 endet, bevor jede Teilung ihre beiden Kinder hat (die Liste ist abgeschnitten)</translation>
    </message>
    <message>
        <source>it is not a map of entries</source>
        <translation>er ist keine Zuordnung von Einträgen</translation>
    </message>
    <message>
        <source>it</source>
        <translation>er</translation>
    </message>
    <message>
        <source>its value is not the label of its class</source>
        <translation>sein Wert ist nicht die Bezeichnung seiner Klasse</translation>
    </message>
    <message>
        <source>it does not hold one split</source>
        <translation>er enthält nicht genau eine Teilung</translation>
    </message>
    <message>
        <source>its split is not a map of entries</source>
        <translation>seine Teilung ist keine Zuordnung von Einträgen</translation>
    </message>
    <message>
        <source>its split</source>
        <translation>seine Teilung</translation>
    </message>
    <message>
        <source>its split does not hold one of &quot;%1&quot; and &quot;%2&quot;</source>
        <translation>seine Teilung enthält nicht genau eines von „%1“ und „%2“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not list categories of band %2</source>
        <translation>„%1“ führt keine Kategorien von Kanal %2 auf</translation>
    </message>
    <message>
        <source>The layer file</source>
        <translation>Die Layerdatei</translation>
    </message>
    <message>
        <source>arbolux-classify: The report could not be written to standard output: %1. It is in %2.</source>
        <translation>arbolux-classify: Der Bericht konnte nicht in die Standardausgabe geschrieben werden: %1. Er liegt in %2.</translation>
    </message>
    <message>
        <source>The raster</source>
        <translation>Das Raster</translation>
    </message>
</context>
<context>
    <name>RasterStyle</name>
    <message>
        <source>absence</source>
        <translation>Absenz</translation>
    </message>
    <message>
        <source>presence</source>
        <translation>Präsenz</translation>
    </message>
</context>
<context>
    <name>RunNotice</name>
    <message>
        <source>classified %1 in %2 s</source>
        <translation>%1 in %2 s klassifiziert</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Shows the accuracy report of the run</source>
        <translation>Zeigt den Genauigkeitsbericht des Laufs</translation>
    </message>
    <message>
        <source>Arbolux accuracy report</source>
        <translation>Arbolux-Genauigkeitsbericht</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Bericht öffnen</translation>
    </message>
</context>
<context>
    <name>RunOptions</name>
    <message>
        <source>%1 must be a whole number of %2%3 or more.</source>
        <translation>%1 muss eine ganze Zahl von %2%3 oder mehr sein.</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein.</translation>
    </message>
    <message>
        <source>%1 must be an odd number from %2 to %3.</source>
        <translation>%1 muss eine ungerade Zahl von %2 bis %3 sein.</translation>
    </message>
    <message>
        <source>%1 must be 0%2 or from %3 to %4.</source>
        <translation>%1 muss 0%2 oder von %3 bis %4 sein.</translation>
    </message>
    <message>
        <source>%1 must be a number.</source>
        <translation>%1 muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>The value %1 for %2 is out of range: use %3 to %4. %5</source>
        <translation>Der Wert %1 für %2 liegt außerhalb des Bereichs: Verwenden Sie %3 bis %4. %5</translation>
    </message>
    <message>
        <source>The value %1 for %2 is out of range: use %3 to %4.</source>
        <translation>Der Wert %1 für %2 liegt außerhalb des Bereichs: Verwenden Sie %3 bis %4.</translation>
    </message>
    <message>
        <source>%1 must be 0%2 or from %3 to %4; %5 was given.</source>
        <translation>%1 muss 0%2 oder von %3 bis %4 sein; angegeben wurde %5.</translation>
    </message>
    <message>
        <source>tree: maximum depth</source>
        <translation>Baum: maximale Tiefe</translation>
    </message>
    <message>
        <source>the decision tree&apos;s maximum depth</source>
        <translation>die maximale Tiefe des Entscheidungsbaums</translation>
    </message>
    <message>
        <source>tree: minimum samples per node (fewer are not split)</source>
        <translation>Baum: Mindeststichproben je Knoten (kleinere werden nicht geteilt)</translation>
    </message>
    <message>
        <source>the decision tree&apos;s minimum samples per node</source>
        <translation>die Mindeststichproben je Knoten des Entscheidungsbaums</translation>
    </message>
    <message>
        <source>forest: number of trees</source>
        <translation>Wald: Anzahl der Bäume</translation>
    </message>
    <message>
        <source>the random forest&apos;s number of trees</source>
        <translation>die Anzahl der Bäume des Random Forest</translation>
    </message>
    <message>
        <source>forest: maximum depth</source>
        <translation>Wald: maximale Tiefe</translation>
    </message>
    <message>
        <source>the random forest&apos;s maximum depth</source>
        <translation>die maximale Tiefe des Random Forest</translation>
    </message>
    <message>
        <source>forest: minimum samples per node</source>
        <translation>Wald: Mindeststichproben je Knoten</translation>
    </message>
    <message>
        <source>the random forest&apos;s minimum samples per node</source>
        <translation>die Mindeststichproben je Knoten des Random Forest</translation>
    </message>
    <message>
        <source>forest: bands tried per split (0: square root of the band count)</source>
        <translation>Wald: Kanäle je Teilung (0: Quadratwurzel der Kanalzahl)</translation>
    </message>
    <message>
        <source>the random forest&apos;s variables per split</source>
        <translation>die Variablen je Teilung des Random Forest</translation>
    </message>
    <message>
        <source>0 tries the square root of the band count.</source>
        <translation>0 verwendet die Quadratwurzel der Kanalzahl.</translation>
    </message>
    <message>
        <source>at most the band count</source>
        <translation>höchstens die Kanalzahl</translation>
    </message>
    <message>
        <source>forest: seed of the random draws</source>
        <translation>Wald: Startwert der Zufallsziehungen</translation>
    </message>
    <message>
        <source>the random forest&apos;s seed</source>
        <translation>der Startwert des Random Forest</translation>
    </message>
    <message>
        <source>generalisation: kernel size of the median filter</source>
        <translation>Generalisierung: Kernelgröße des Medianfilters</translation>
    </message>
    <message>
        <source>the kernel size</source>
        <translation>die Kernelgröße</translation>
    </message>
    <message>
        <source>accuracy estimate: cross-validation folds</source>
        <translation>Genauigkeitsschätzung: Kreuzvalidierungsteilmengen</translation>
    </message>
    <message>
        <source>the number of validation folds</source>
        <translation>die Anzahl der Validierungsteilmengen</translation>
    </message>
    <message>
        <source>no accuracy estimate</source>
        <translation>keine Genauigkeitsschätzung</translation>
    </message>
    <message>
        <source>training: most samples per class (more are thinned to an even random subset)</source>
        <translation>Training: Höchstzahl der Stichproben je Klasse (mehr werden auf eine gleichmäßige Zufallsauswahl ausgedünnt)</translation>
    </message>
    <message>
        <source>the most samples per class</source>
        <translation>die Höchstzahl der Stichproben je Klasse</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>keine Grenze</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>no-data value of input bands that have none</source>
        <translation>NoData-Wert von Eingabekanälen, die keinen haben</translation>
    </message>
    <message>
        <source>the no-data value</source>
        <translation>der NoData-Wert</translation>
    </message>
    <message>
        <source>none: the whole raster</source>
        <translation>keines: das ganze Raster</translation>
    </message>
    <message>
        <source>window: column of its top-left pixel</source>
        <translation>Fenster: Spalte seines linken oberen Pixels</translation>
    </message>
    <message>
        <source>the window&apos;s column</source>
        <translation>die Spalte des Fensters</translation>
    </message>
    <message>
        <source>inside the raster</source>
        <translation>innerhalb des Rasters</translation>
    </message>
    <message>
        <source>window: row of its top-left pixel</source>
        <translation>Fenster: Zeile seines linken oberen Pixels</translation>
    </message>
    <message>
        <source>the window&apos;s row</source>
        <translation>die Zeile des Fensters</translation>
    </message>
    <message>
        <source>window: width in pixels</source>
        <translation>Fenster: Breite in Pixeln</translation>
    </message>
    <message>
        <source>the window&apos;s width</source>
        <translation>die Breite des Fensters</translation>
    </message>
    <message>
        <source>window: height in pixels</source>
        <translation>Fenster: Höhe in Pixeln</translation>
    </message>
    <message>
        <source>the window&apos;s height</source>
        <translation>die Höhe des Fensters</translation>
    </message>
</context>
<context>
    <name>SmoothAlgorithm</name>
    <message>
        <source>Classified raster</source>
        <translation>Klassifiziertes Raster</translation>
    </message>
    <message>
        <source>Kernel size</source>
        <translation>Kernelgröße</translation>
    </message>
    <message>
        <source>Generalised raster</source>
        <translation>Generalisiertes Raster</translation>
    </message>
    <message>
        <source>The generalised raster %1 would overwrite the classified raster it is made from. Choose another output file.</source>
        <translation>Das generalisierte Raster %1 würde das klassifizierte Raster überschreiben, aus dem es entsteht. Wählen Sie eine andere Ausgabedatei.</translation>
    </message>
    <message>
        <source>Cannot create the generalised raster %1: %2</source>
        <translation>Das generalisierte Raster %1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>The generalisation was cancelled. No file was written.</source>
        <translation>Die Generalisierung wurde abgebrochen. Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>The classified raster to generalise; its band 1 is read as 8-bit values.</source>
        <translation>Das zu generalisierende klassifizierte Raster; sein Kanal 1 wird als 8-Bit-Werte gelesen.</translation>
    </message>
    <message>
        <source>The width in pixels of the median filter of the generalisation.</source>
        <translation>Die Breite des Medianfilters der Generalisierung in Pixeln.</translation>
    </message>
    <message>
        <source>The generalised one-band 8-bit GeoTIFF, on the grid of the classified raster.</source>
        <translation>Das generalisierte einkanalige 8-Bit-GeoTIFF im Raster des klassifizierten Rasters.</translation>
    </message>
    <message>
        <source>Generalise classification</source>
        <translation>Klassifikation generalisieren</translation>
    </message>
    <message>
        <source>generalize,generalise,median,majority,smooth,filter,classification,land cover</source>
        <translation>generalisieren,Generalisierung,Median,Mehrheit,glätten,Filter,Klassifikation,Landbedeckung</translation>
    </message>
    <message>
        <source>Removes isolated pixels from a classified raster. A presence and absence map (no colour table) has every pixel replaced by the median of the k x k pixels around it; a map of classes (a colour table, such as the map of an Arbolux run from layers with a class field) by the class most frequent among them, a tie keeping the pixel&apos;s own class if it is among the most frequent, else the lowest code, and it keeps its colours and class names and gets a QGIS style file (.qml) beside it. Edges are repeated; pixels without data stay so and are not counted. Band 1 is read as 8-bit values; the result is a one-band 8-bit GeoTIFF on the same grid, the file an Arbolux run writes as NAME_smooth.tif.</source>
        <translation>Entfernt vereinzelte Pixel aus einem klassifizierten Raster. In einer Präsenz-Absenz-Karte (ohne Farbtabelle) wird jedes Pixel durch den Median der k x k Pixel um es herum ersetzt; in einer Klassenkarte (mit Farbtabelle, etwa der Karte eines Arbolux-Laufs aus Layern mit einem Klassenfeld) durch die unter ihnen häufigste Klasse, wobei das Pixel bei Gleichstand seine eigene Klasse behält, wenn sie zu den häufigsten gehört, sonst den niedrigsten Code erhält; die Karte behält ihre Farben und Klassennamen und bekommt daneben eine QGIS-Stildatei (.qml). Ränder werden wiederholt; Pixel ohne Daten bleiben ohne Daten und werden nicht gezählt. Kanal 1 wird als 8-Bit-Werte gelesen; das Ergebnis ist ein einkanaliges 8-Bit-GeoTIFF im selben Raster, die Datei, die ein Arbolux-Lauf als NAME_smooth.tif schreibt.</translation>
    </message>
    <message>
        <source>Cannot write the style file %1: %2</source>
        <translation>Die Stildatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
</TS>
