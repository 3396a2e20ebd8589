<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Arbolux</source>
        <translation>À propos d&apos;Arbolux</translation>
    </message>
    <message>
        <source>Arbolux %1</source>
        <translation>Arbolux %1</translation>
    </message>
    <message>
        <source>Arbolux classifies raster imagery into where a class is present and where it is absent. You choose one or more rasters, vector layers whose points, lines or polygons mark where the class is present and where it is absent, and an output GeoTIFF. Arbolux samples every band under those features, trains an OpenCV decision tree or random forest on the samples and writes a one-band 8-bit GeoTIFF on the input&apos;s grid: 1 where it predicts the class, 0 elsewhere. It can keep the training points, median-filter the result and add it to the map. The same classification runs without QGIS as the command arbolux-classify.</source>
        <translation>Arbolux classe des images raster selon l&apos;endroit où une classe est présente et celui où elle est absente. Vous choisissez un ou plusieurs rasters, des couches vecteur dont les points, lignes ou polygones marquent où la classe est présente et où elle est absente, et un GeoTIFF de sortie. Arbolux échantillonne chaque bande sous ces entités, entraîne sur les échantillons un arbre de décision ou une forêt aléatoire OpenCV et écrit un GeoTIFF 8 bits à une bande sur la grille de l&apos;entrée : 1 là où il prédit la classe, 0 ailleurs. Il peut conserver les points d&apos;entraînement, appliquer un filtre médian au résultat et l&apos;ajouter à la carte. La même classification s&apos;exécute sans QGIS avec la commande arbolux-classify.</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 2 or later.</source>
        <translation>Licence : GNU General Public License, version 2 ou ultérieure.</translation>
    </message>
    <message>
        <source>Built with QGIS %1, Qt %2, GDAL %3 and OpenCV %4.</source>
        <translation>Compilé avec QGIS %1, Qt %2, GDAL %3 et OpenCV %4.</translation>
    </message>
    <message>
        <source>Read me: %1</source>
        <translation>Lisez-moi : %1</translation>
    </message>
</context>
<context>
    <name>ApplyModelAlgorithm</name>
    <message>
        <source>Apply saved model</source>
        <translation>Appliquer un modèle enregistré</translation>
    </message>
    <message>
        <source>classification,decision tree,random forest,model,apply,saved</source>
        <translation>classification,arbre de décision,forêt aléatoire,modèle,appliquer,enregistré</translation>
    </message>
    <message>
        <source>Arbolux models (*_tree.yaml *_forest.yaml);;YAML files (*.yaml *.yml)</source>
        <translation>Modèles Arbolux (*_tree.yaml *_forest.yaml);;Fichiers YAML (*.yaml *.yml)</translation>
    </message>
    <message>
        <source>Classified raster</source>
        <translation>Raster classé</translation>
    </message>
    <message>
        <source>Generalised raster</source>
        <translation>Raster généralisé</translation>
    </message>
    <message>
        <source>Presence probability</source>
        <translation>Probabilité de présence</translation>
    </message>
    <message>
        <source>No saved model was given: choose a NAME_tree.yaml or NAME_forest.yaml an earlier run saved.</source>
        <translation>Aucun modèle enregistré n&apos;a été donné : choisissez un NAME_tree.yaml ou NAME_forest.yaml qu&apos;une exécution précédente a enregistré.</translation>
    </message>
    <message>
        <source>Rasters</source>
        <translation>Rasters</translation>
    </message>
    <message>
        <source>The rasters to classify, stacked band by band in the order given; they must have the bands, in the same order, of the raster the model was trained on.</source>
        <translation>Les rasters à classer, empilés bande par bande dans l&apos;ordre donné ; ils doivent avoir les bandes, dans le même ordre, du raster sur lequel le modèle a été entraîné.</translation>
    </message>
    <message>
        <source>Saved model</source>
        <translation>Modèle enregistré</translation>
    </message>
    <message>
        <source>A NAME_tree.yaml or NAME_forest.yaml an earlier Arbolux run saved.</source>
        <translation>Un NAME_tree.yaml ou NAME_forest.yaml qu&apos;une exécution précédente d&apos;Arbolux a enregistré.</translation>
    </message>
    <message>
        <source>Generalise the result</source>
        <translation>Généraliser le résultat</translation>
    </message>
    <message>
        <source>Kernel size</source>
        <translation>Taille du noyau</translation>
    </message>
    <message>
        <source>Also writes NAME_probability.tif, the presence probability of a saved forest: per pixel the percentage of its trees voting presence (0-100; 255 where the map has no value).</source>
        <translation>Écrit aussi NAME_probability.tif, la probabilité de présence d&apos;une forêt enregistrée : pour chaque pixel, le pourcentage de ses arbres qui votent pour la présence (0-100 ; 255 là où la carte n&apos;a pas de valeur).</translation>
    </message>
    <message>
        <source>The one-band 8-bit GeoTIFF of the predictions; the other files go beside it under its base name.</source>
        <translation>Le GeoTIFF 8 bits à une bande des prédictions ; les autres fichiers sont écrits à côté sous son nom de base.</translation>
    </message>
    <message>
        <source>Classifies rasters with a tree or forest file an earlier Arbolux run saved (NAME_tree.yaml or NAME_forest.yaml), without training, into a one-band 8-bit GeoTIFF with the input&apos;s grid. Several rasters are stacked band by band first; they must have the bands, in the same order, of the raster the model was trained on. The same model on the same raster gives, byte for byte, the map of the run that trained it. A model trained from layers with a class field keeps its classes: the map holds their codes with their colours and names, NAME.qml beside it gives QGIS the same look, the generalisation is a majority filter and the probability has one band per class.

No model file is written; the NAME_tree.yaml and NAME_forest.yaml an earlier run left beside the output are removed, but the model applied. A model file Arbolux did not write, one cut short or changed, or one of another band count is refused with the reason, and nothing is written.</source>
        <translation>Classe des rasters avec un fichier d&apos;arbre ou de forêt qu&apos;une exécution précédente d&apos;Arbolux a enregistré (NAME_tree.yaml ou NAME_forest.yaml), sans entraînement, dans un GeoTIFF 8 bits à une bande sur la grille de l&apos;entrée. Plusieurs rasters sont d&apos;abord empilés bande par bande ; ils doivent avoir les bandes, dans le même ordre, du raster sur lequel le modèle a été entraîné. Le même modèle sur le même raster donne, octet pour octet, la carte de l&apos;exécution qui l&apos;a entraîné. Un modèle entraîné à partir de couches avec un champ de classe garde ses classes : la carte contient leurs codes avec leurs couleurs et leurs noms, NAME.qml à côté lui donne le même aspect dans QGIS, la généralisation est un filtre majoritaire et la probabilité a une bande par classe.

Aucun fichier de modèle n&apos;est écrit ; les NAME_tree.yaml et NAME_forest.yaml qu&apos;une exécution précédente a laissés à côté de la sortie sont supprimés, sauf le modèle appliqué. Un fichier de modèle qu&apos;Arbolux n&apos;a pas écrit, un fichier tronqué ou modifié, ou un modèle d&apos;un autre nombre de bandes est refusé avec la raison, et rien n&apos;est écrit.</translation>
    </message>
    <message>
        <source>Also writes NAME_smooth.tif, the result median-filtered (a map of classes: majority-filtered) with the kernel size below.</source>
        <translation>Écrit aussi NAME_smooth.tif, le résultat passé au filtre médian (pour une carte de classes : au filtre majoritaire) avec la taille de noyau ci-dessous.</translation>
    </message>
    <message>
        <source>The width in pixels of the median (or majority) filter of the generalisation.</source>
        <translation>La largeur en pixels du filtre médian (ou majoritaire) de la généralisation.</translation>
    </message>
    <message>
        <source>Map style (NAME.qml)</source>
        <translation>Style de la carte (NAME.qml)</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
</context>
<context>
    <name>ArboluxEngine</name>
    <message>
        <source>undefined</source>
        <translation>indéfini</translation>
    </message>
    <message>
        <source>  overall accuracy %1, kappa %2</source>
        <translation>  exactitude globale %1, kappa %2</translation>
    </message>
    <message>
        <source>  %1: precision %2, recall %3, F1 %4</source>
        <translation>  %1 : précision %2, rappel %3, F1 %4</translation>
    </message>
    <message>
        <source>  confusion matrix (rows reference, columns predicted absence / presence): absence %1; presence %2</source>
        <translation>  matrice de confusion (lignes : référence, colonnes : absence / présence prédites) : absence %1 ; présence %2</translation>
    </message>
    <message>
        <source>%1: %2 from %3 features</source>
        <translation>%1 : %2 issus de %3 entités</translation>
    </message>
    <message>
        <source>%1 (%2 features)</source>
        <translation>%1 (%2 entités)</translation>
    </message>
    <message>
        <source>grouped by training feature</source>
        <translation>groupés par entité d&apos;entraînement</translation>
    </message>
    <message>
        <source>grouped by training feature; %1 grouped by %2 x %2 pixel blocks instead, having fewer features than folds</source>
        <translation>groupés par entité d&apos;entraînement ; %1 groupée plutôt par blocs de %2 x %2 pixels, faute d&apos;avoir plus d&apos;entités que de plis</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Cross-validation, %1 folds %2%3:</source>
        <translation>Validation croisée, %1 plis %2%3 :</translation>
    </message>
    <message>
        <source>; each fold&apos;s model trained on an even subset of %1 of its samples</source>
        <translation>; le modèle de chaque pli a été entraîné sur un sous-ensemble uniforme de %1 de ses échantillons</translation>
    </message>
    <message>
        <source>Validation layers, %1 presence and %2 absence samples (%3 of them also training pixels):</source>
        <translation>Couches de validation, %1 échantillons de présence et %2 d&apos;absence (dont %3 aussi pixels d&apos;entraînement) :</translation>
    </message>
    <message>
        <source>Training fit: overall accuracy %1, kappa %2</source>
        <translation>Ajustement à l&apos;entraînement : exactitude globale %1, kappa %2</translation>
    </message>
    <message>
        <source>Training samples: %1 presence (%2), %3 absence (%4)</source>
        <translation>Échantillons d&apos;entraînement : %1 de présence (%2), %3 d&apos;absence (%4)</translation>
    </message>
    <message>
        <source>random forest</source>
        <translation>forêt aléatoire</translation>
    </message>
    <message>
        <source>decision tree</source>
        <translation>arbre de décision</translation>
    </message>
    <message>
        <source>Model: %1 (%2); bands: %3</source>
        <translation>Modèle : %1 (%2) ; bandes : %3</translation>
    </message>
    <message>
        <source>Forest: %1 trees, out-of-bag error %2; variable importance: %3</source>
        <translation>Forêt : %1 arbres, erreur hors sac (OOB) %2 ; importance des variables : %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Avertissement : %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Remarque : %1</translation>
    </message>
    <message>
        <source>cross-validated accuracy %1, kappa %2</source>
        <translation>exactitude en validation croisée %1, kappa %2</translation>
    </message>
    <message>
        <source>validation accuracy %1, kappa %2</source>
        <translation>exactitude de validation %1, kappa %2</translation>
    </message>
    <message>
        <source>training accuracy %1 (no independent estimate)</source>
        <translation>exactitude d&apos;entraînement %1 (sans estimation indépendante)</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 avertissement</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 avertissements</translation>
    </message>
    <message>
        <source>The model of validation fold %1 could not classify its samples.</source>
        <translation>Le modèle du pli de validation %1 n&apos;a pas pu classer ses échantillons.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>aucune raison donnée</translation>
    </message>
    <message>
        <source>OpenCV could not train or apply the model: %1</source>
        <translation>OpenCV n&apos;a pas pu entraîner ou appliquer le modèle : %1</translation>
    </message>
    <message>
        <source>There is not enough memory for this classification. Use fewer or smaller training layers, or a smaller raster.</source>
        <translation>La mémoire ne suffit pas pour cette classification. Utilisez des couches d&apos;entraînement moins nombreuses ou plus petites, ou un raster plus petit.</translation>
    </message>
    <message>
        <source>The classification failed: %1</source>
        <translation>La classification a échoué : %1</translation>
    </message>
    <message>
        <source>The classification failed with an unknown error.</source>
        <translation>La classification a échoué avec une erreur inconnue.</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>le démarrage</translation>
    </message>
    <message>
        <source>stacking the rasters</source>
        <translation>l&apos;empilement des rasters</translation>
    </message>
    <message>
        <source>collecting the training data</source>
        <translation>la collecte des données d&apos;entraînement</translation>
    </message>
    <message>
        <source>training the model</source>
        <translation>l&apos;entraînement du modèle</translation>
    </message>
    <message>
        <source>classifying the raster</source>
        <translation>la classification du raster</translation>
    </message>
    <message>
        <source>generalising the result</source>
        <translation>la généralisation du résultat</translation>
    </message>
    <message>
        <source>saving the files</source>
        <translation>l&apos;enregistrement des fichiers</translation>
    </message>
    <message>
        <source>The raster holds band values that are not whole numbers, which cannot be used as discrete class labels. Uncheck &quot;Output values are discrete class labels&quot; and run again.</source>
        <translation>Le raster contient des valeurs de bande qui ne sont pas des nombres entiers et ne peuvent pas servir d&apos;étiquettes de classe discrètes. Décochez « Les valeurs de sortie sont des étiquettes de classe discrètes » et relancez.</translation>
    </message>
    <message>
        <source>Reading rows %1 to %2 of the input raster failed. Check that the file is complete and readable.
Error: %3</source>
        <translation>La lecture des lignes %1 à %2 du raster d&apos;entrée a échoué. Vérifiez que le fichier est complet et lisible.
Erreur : %3</translation>
    </message>
    <message>
        <source>Writing the output raster failed at row %1. Check the free space of its folder.
Error: %2</source>
        <translation>L&apos;écriture du raster de sortie a échoué à la ligne %1. Vérifiez l&apos;espace libre de son dossier.
Erreur : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started (%2). Check that GDAL&apos;s command-line utilities are installed and on the search path.</source>
        <translation>« %1 » n&apos;a pas pu être lancé (%2). Vérifiez que les utilitaires en ligne de commande de GDAL sont installés et dans le chemin de recherche.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not finish (%2).</source>
        <translation>« %1 » ne s&apos;est pas terminé (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; crashed.</source>
        <translation>« %1 » a planté.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exited with code %2.</source>
        <translation>« %1 » s&apos;est terminé avec le code %2.</translation>
    </message>
    <message>
        <source>%1 x %2 pixels from %3, %4 to %5, %6</source>
        <translation>%1 x %2 pixels de %3, %4 à %5, %6</translation>
    </message>
    <message>
        <source>their CRSs differ (%1 and %2)</source>
        <translation>leurs SCR diffèrent (%1 et %2)</translation>
    </message>
    <message>
        <source>their pixel sizes differ (%1 x %2 and %3 x %4)</source>
        <translation>leurs tailles de pixel diffèrent (%1 x %2 et %3 x %4)</translation>
    </message>
    <message>
        <source>their extents differ (%1, and %2)</source>
        <translation>leurs emprises diffèrent (%1, et %2)</translation>
    </message>
    <message>
        <source>Cannot give the stacked raster %1 its bands&apos; no-data values: %2</source>
        <translation>Impossible de donner au raster empilé %1 les valeurs sans données de ses bandes : %2</translation>
    </message>
    <message>
        <source>There is no raster to merge.</source>
        <translation>Il n&apos;y a aucun raster à fusionner.</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>Le répertoire de travail %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Cannot open raster %1 (%2): %3</source>
        <translation>Impossible d&apos;ouvrir le raster %1 (%2) : %3</translation>
    </message>
    <message>
        <source>Cannot stack %1 (%2) and %3 (%4): %5. Bring them onto one grid first (for example with gdalwarp), then run again.</source>
        <translation>Impossible d&apos;empiler %1 (%2) et %3 (%4) : %5. Ramenez-les d&apos;abord sur une même grille (par exemple avec gdalwarp), puis relancez.</translation>
    </message>
    <message>
        <source>Cannot extract band %1 of raster %2 (%3): %4</source>
        <translation>Impossible d&apos;extraire la bande %1 du raster %2 (%3) : %4</translation>
    </message>
    <message>
        <source>Cannot merge the bands into one raster: the old file %1 cannot be removed.</source>
        <translation>Impossible de fusionner les bandes en un raster : l&apos;ancien fichier %1 ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Cannot merge the bands into one raster: %1</source>
        <translation>Impossible de fusionner les bandes en un raster : %1</translation>
    </message>
    <message>
        <source>Cannot merge the bands into one raster: &quot;%1&quot; finished without writing %2.</source>
        <translation>Impossible de fusionner les bandes en un raster : « %1 » s&apos;est terminé sans écrire %2.</translation>
    </message>
    <message>
        <source>GDAL&apos;s GTiff driver is not available. Check the GDAL installation.</source>
        <translation>Le pilote GTiff de GDAL n&apos;est pas disponible. Vérifiez l&apos;installation de GDAL.</translation>
    </message>
    <message>
        <source>Cannot open raster %1: %2</source>
        <translation>Impossible d&apos;ouvrir le raster %1 : %2</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>The kernel size %1 cannot be used; choose an odd size from 1 to %2.</source>
        <translation>La taille de noyau %1 n&apos;est pas utilisable ; choisissez une taille impaire de 1 à %2.</translation>
    </message>
    <message>
        <source>Cannot read the classified raster %1: %2</source>
        <translation>Impossible de lire le raster classé %1 : %2</translation>
    </message>
    <message>
        <source>The classified raster %1 has no band.</source>
        <translation>Le raster classé %1 n&apos;a aucune bande.</translation>
    </message>
    <message>
        <source>The classified raster %1 is %2 x %3 pixels, but the grid it should have is %4 x %5 pixels.</source>
        <translation>Le raster classé %1 fait %2 x %3 pixels, mais la grille qu&apos;il devrait avoir fait %4 x %5 pixels.</translation>
    </message>
    <message>
        <source>The window %1 does not fit the classified raster %2 (%3 x %4 pixels) or its grid (%5 x %6 pixels).</source>
        <translation>La fenêtre %1 ne tient pas dans le raster classé %2 (%3 x %4 pixels) ou dans sa grille (%5 x %6 pixels).</translation>
    </message>
    <message>
        <source>Cannot create the smoothed raster %1: %2</source>
        <translation>Impossible de créer le raster lissé %1 : %2</translation>
    </message>
    <message>
        <source>Cannot smooth the classified raster %1: %2</source>
        <translation>Impossible de lisser le raster classé %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write the smoothed raster %1: %2</source>
        <translation>Impossible d&apos;écrire le raster lissé %1 : %2</translation>
    </message>
    <message>
        <source>Cannot smooth the classified raster %1: not enough memory.</source>
        <translation>Impossible de lisser le raster classé %1 : mémoire insuffisante.</translation>
    </message>
    <message>
        <source>The window %1 holds no pixel.</source>
        <translation>La fenêtre %1 ne contient aucun pixel.</translation>
    </message>
    <message>
        <source>layer %1</source>
        <translation>couche %1</translation>
    </message>
    <message>
        <source>presence %1 and absence %2: %3</source>
        <translation>présence %1 et absence %2 : %3</translation>
    </message>
    <message>
        <source>%1 pixels hold both presence and absence samples (%2), so the model is trained on contradicting labels there. Check where these layers overlap.</source>
        <translation>%1 pixels portent à la fois des échantillons de présence et d&apos;absence (%2) : le modèle y est donc entraîné sur des étiquettes contradictoires. Vérifiez où ces couches se chevauchent.</translation>
    </message>
    <message>
        <source>presence</source>
        <translation>présence</translation>
    </message>
    <message>
        <source>absence</source>
        <translation>absence</translation>
    </message>
    <message>
        <source>Only %1 %2 samples were collected (fewer than %3): the model and its accuracy figures are unreliable. Add %2 features.</source>
        <translation>Seuls %1 échantillons de la classe %2 ont été collectés (moins de %3) : le modèle et ses chiffres d&apos;exactitude ne sont pas fiables. Ajoutez des entités de la classe %2.</translation>
    </message>
    <message>
        <source>The accuracy estimate asks for %1 validation folds, but only %2 training samples were collected: each fold needs at least one sample. Choose at most %2 folds, or 0 to skip the estimate.</source>
        <translation>L&apos;estimation de l&apos;exactitude demande %1 plis de validation, mais seuls %2 échantillons d&apos;entraînement ont été collectés : chaque pli a besoin d&apos;au moins un échantillon. Choisissez au plus %2 plis, ou 0 pour ne pas faire d&apos;estimation.</translation>
    </message>
    <message>
        <source>The validation layers gave no sample inside the raster, so the report has no validation part. Check that they overlap the raster and hold features.</source>
        <translation>Les couches de validation n&apos;ont donné aucun échantillon à l&apos;intérieur du raster : le rapport n&apos;a donc pas de partie validation. Vérifiez qu&apos;elles recouvrent le raster et contiennent des entités.</translation>
    </message>
    <message>
        <source>The validation layers gave only %1 samples (%2) and no %3 sample inside the raster, so the map cannot be scored on them and the report has no validation part. Give presence and absence validation layers that overlap the raster.</source>
        <translation>Les couches de validation n&apos;ont donné que %1 échantillons (%2) et aucun échantillon de la classe %3 à l&apos;intérieur du raster : la carte ne peut donc pas être évaluée sur elles et le rapport n&apos;a pas de partie validation. Donnez des couches de validation de présence et d&apos;absence qui recouvrent le raster.</translation>
    </message>
    <message>
        <source>%1 of the %2 validation samples lie on pixels that are also training samples, which flatters the validation scores. Use validation features apart from the training features.</source>
        <translation>%1 des %2 échantillons de validation se trouvent sur des pixels qui sont aussi des échantillons d&apos;entraînement, ce qui flatte les scores de validation. Utilisez des entités de validation distinctes des entités d&apos;entraînement.</translation>
    </message>
    <message>
        <source>No accuracy estimate by cross-validation: all %1 samples lie in one feature and one %2 x %2 pixel block, so no fold can hold them out and still train on %1. Add %1 features, or give validation layers.</source>
        <translation>Pas d&apos;estimation de l&apos;exactitude par validation croisée : tous les échantillons de la classe %1 se trouvent dans une seule entité et un seul bloc de %2 x %2 pixels, si bien qu&apos;aucun pli ne peut les mettre de côté et entraîner encore sur la classe %1. Ajoutez des entités de la classe %1, ou donnez des couches de validation.</translation>
    </message>
    <message>
        <source>The validation samples hold band values that are not whole numbers, which the model cannot classify with discrete class labels; the report has no validation part.</source>
        <translation>Les échantillons de validation contiennent des valeurs de bande qui ne sont pas des nombres entiers, que le modèle ne peut pas classer avec des étiquettes de classe discrètes ; le rapport n&apos;a pas de partie validation.</translation>
    </message>
    <message>
        <source>The %1 overall accuracy (%2) is much below the accuracy on the training samples (%3): the model may be over-fitted to its training features, and the map is likely less accurate than its fit suggests. Add training features that cover the variety of the scene, or lower the maximum depth.</source>
        <translation>L&apos;exactitude globale %1 (%2) est bien inférieure à l&apos;exactitude sur les échantillons d&apos;entraînement (%3) : le modèle est peut-être surajusté à ses entités d&apos;entraînement, et la carte est probablement moins exacte que son ajustement ne le laisse penser. Ajoutez des entités d&apos;entraînement qui couvrent la diversité de la scène, ou réduisez la profondeur maximale.</translation>
    </message>
    <message>
        <source>cross-validated</source>
        <translation>de la validation croisée</translation>
    </message>
    <message>
        <source>validation layers&apos;</source>
        <translation>des couches de validation</translation>
    </message>
    <message>
        <source>The trained model cannot classify its own training samples. Try the other algorithm.</source>
        <translation>Le modèle entraîné ne peut pas classer ses propres échantillons d&apos;entraînement. Essayez l&apos;autre algorithme.</translation>
    </message>
    <message>
        <source> on %1</source>
        <translation> sur %1</translation>
    </message>
    <message>
        <source>Another Arbolux run (process %1, %2%3) is writing the files of this output (its lock is %4). Wait until it has finished, or choose another output file.</source>
        <translation>Une autre exécution d&apos;Arbolux (processus %1, %2%3) écrit les fichiers de cette sortie (son verrou est %4). Attendez qu&apos;elle soit terminée, ou choisissez un autre fichier de sortie.</translation>
    </message>
    <message>
        <source>unknown program</source>
        <translation>programme inconnu</translation>
    </message>
    <message>
        <source>The lock file %1 of this output is held by another run, or is not a lock. Wait until the other run has finished, or remove the file if no Arbolux run is writing there.</source>
        <translation>Le fichier de verrou %1 de cette sortie est détenu par une autre exécution, ou n&apos;est pas un verrou. Attendez que l&apos;autre exécution soit terminée, ou supprimez le fichier si aucune exécution d&apos;Arbolux n&apos;écrit à cet endroit.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be created there.</source>
        <translation>Le fichier de verrou %1 ne peut pas y être créé.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 est un dossier.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>c&apos;est un dossier.</translation>
    </message>
    <message>
        <source>The output raster %1 cannot be created. Choose a folder you can write to and a valid file name.
Error: %2</source>
        <translation>Le raster de sortie %1 ne peut pas être créé. Choisissez un dossier où vous pouvez écrire et un nom de fichier valide.
Erreur : %2</translation>
    </message>
    <message>
        <source>The model file %1 was trained on a raster of %2 bands, and %3 has %4. Apply it to rasters with the same bands, in the same order, as the one it was trained on.</source>
        <translation>Le fichier de modèle %1 a été entraîné sur un raster de %2 bandes, et %3 en a %4. Appliquez-le à des rasters ayant les mêmes bandes, dans le même ordre, que celui sur lequel il a été entraîné.</translation>
    </message>
    <message>
        <source>The model file %1 cannot be created. Choose a folder you can write to and a valid file name.
Error: %2</source>
        <translation>Le fichier de modèle %1 ne peut pas être créé. Choisissez un dossier où vous pouvez écrire et un nom de fichier valide.
Erreur : %2</translation>
    </message>
    <message>
        <source>The model file %1 cannot be used: %2</source>
        <translation>Le fichier de modèle %1 n&apos;est pas utilisable : %2</translation>
    </message>
    <message>
        <source>The presence probability cannot be given for the saved tree %1 (the shares of its leaves are not in the file); the map is written without it. A saved forest gives it.</source>
        <translation>La probabilité de présence ne peut pas être donnée pour l&apos;arbre enregistré %1 (les proportions de ses feuilles ne sont pas dans le fichier) ; la carte est écrite sans elle. Une forêt enregistrée la donne.</translation>
    </message>
    <message>
        <source>the stack of the %1 rasters</source>
        <translation>la pile des %1 rasters</translation>
    </message>
    <message>
        <source>Please check that the raster exists and is readable.</source>
        <translation>Vérifiez que le raster existe et qu&apos;il est lisible.</translation>
    </message>
    <message>
        <source>The input raster %1 has no band. Select a raster with bands and run again.</source>
        <translation>Le raster d&apos;entrée %1 n&apos;a aucune bande. Sélectionnez un raster avec des bandes et relancez.</translation>
    </message>
    <message>
        <source>The random forest&apos;s variables per split (%1) exceed the raster&apos;s %2 bands. Use at most %2, or 0 for the square root of the band count.</source>
        <translation>Les variables par division de la forêt aléatoire (%1) dépassent les %2 bandes du raster. Utilisez au plus %2, ou 0 pour la racine carrée du nombre de bandes.</translation>
    </message>
    <message>
        <source>The window %1 (column, row, width, height) does not lie inside the raster %2, which is %3 x %4 pixels. Choose a window inside the raster.</source>
        <translation>La fenêtre %1 (colonne, ligne, largeur, hauteur) n&apos;est pas à l&apos;intérieur du raster %2, qui fait %3 x %4 pixels. Choisissez une fenêtre à l&apos;intérieur du raster.</translation>
    </message>
    <message>
        <source>stacked from %1</source>
        <translation>empilé à partir de %1</translation>
    </message>
    <message>
        <source>the raster %1</source>
        <translation>le raster %1</translation>
    </message>
    <message>
        <source>The run would write %1, which is the model file it applies. Please choose another output file.</source>
        <translation>L&apos;exécution écrirait %1, qui est le fichier de modèle qu&apos;elle applique. Veuillez choisir un autre fichier de sortie.</translation>
    </message>
    <message>
        <source>The run would remove %1, which the input raster %2 is made of. Please choose another output file.</source>
        <translation>L&apos;exécution supprimerait %1, dont est fait le raster d&apos;entrée %2. Veuillez choisir un autre fichier de sortie.</translation>
    </message>
    <message>
        <source>The run would write %1, which the input raster %2 is made of. Please choose another output file.</source>
        <translation>L&apos;exécution écrirait %1, dont est fait le raster d&apos;entrée %2. Veuillez choisir un autre fichier de sortie.</translation>
    </message>
    <message>
        <source>The run would remove %1, which is one of the input rasters. Please choose another output file.</source>
        <translation>L&apos;exécution supprimerait %1, qui est l&apos;un des rasters d&apos;entrée. Veuillez choisir un autre fichier de sortie.</translation>
    </message>
    <message>
        <source>The run would write %1, which is one of the input rasters. Please choose another output file.</source>
        <translation>L&apos;exécution écrirait %1, qui est l&apos;un des rasters d&apos;entrée. Veuillez choisir un autre fichier de sortie.</translation>
    </message>
    <message>
        <source>The run would remove %1, which belongs to one of the presence or absence layers. Please choose another output file.</source>
        <translation>L&apos;exécution supprimerait %1, qui appartient à l&apos;une des couches de présence ou d&apos;absence. Veuillez choisir un autre fichier de sortie.</translation>
    </message>
    <message>
        <source>The run would write %1, which belongs to one of the presence or absence layers. Please choose another output file.</source>
        <translation>L&apos;exécution écrirait %1, qui appartient à l&apos;une des couches de présence ou d&apos;absence. Veuillez choisir un autre fichier de sortie.</translation>
    </message>
    <message>
        <source>There are no input raster(s) selected or output file is not specified. Please check input and output parameters and try again.</source>
        <translation>Aucun raster d&apos;entrée n&apos;est sélectionné ou le fichier de sortie n&apos;est pas indiqué. Vérifiez les paramètres d&apos;entrée et de sortie et réessayez.</translation>
    </message>
    <message>
        <source>A window run classifies one raster. Stack the rasters into one first (for example into a virtual raster with gdalbuildvrt -separate) and give that one.</source>
        <translation>Une exécution sur une fenêtre classe un seul raster. Empilez d&apos;abord les rasters en un seul (par exemple dans un raster virtuel avec gdalbuildvrt -separate) et donnez celui-ci.</translation>
    </message>
    <message>
        <source>The output %1 is not a file on disk: GDAL&apos;s virtual file systems cannot hold the results. Choose a file in a folder you can write to.</source>
        <translation>La sortie %1 n&apos;est pas un fichier sur disque : les systèmes de fichiers virtuels de GDAL ne peuvent pas contenir les résultats. Choisissez un fichier dans un dossier où vous pouvez écrire.</translation>
    </message>
    <message>
        <source>The output file name %1 has no name before its first dot, and the files written beside it are named after that part. Choose a name such as result.tif.</source>
        <translation>Le nom de fichier de sortie %1 n&apos;a pas de nom avant son premier point, et les fichiers écrits à côté sont nommés d&apos;après cette partie. Choisissez un nom comme result.tif.</translation>
    </message>
    <message>
        <source>A run that applies a saved model collects no training points, so it cannot save them. Train a model to save its training points.</source>
        <translation>Une exécution qui applique un modèle enregistré ne collecte aucun point d&apos;entraînement et ne peut donc pas les enregistrer. Entraînez un modèle pour enregistrer ses points d&apos;entraînement.</translation>
    </message>
    <message>
        <source>Validation layers score the model a run trains, and a run that applies a saved model trains none. Leave out the validation layers, or train the model.</source>
        <translation>Les couches de validation évaluent le modèle qu&apos;une exécution entraîne, et une exécution qui applique un modèle enregistré n&apos;en entraîne aucun. Retirez les couches de validation, ou entraînez le modèle.</translation>
    </message>
    <message>
        <source>A run that only trains a model writes no classified raster, so it cannot apply a saved model, smooth the result, classify a window or write a presence probability.</source>
        <translation>Une exécution qui ne fait qu&apos;entraîner un modèle n&apos;écrit aucun raster classé : elle ne peut donc ni appliquer un modèle enregistré, ni lisser le résultat, ni classer une fenêtre, ni écrire une probabilité de présence.</translation>
    </message>
    <message>
        <source>The run would remove %1, which is read-only. Make it writable, or choose another output file.</source>
        <translation>L&apos;exécution supprimerait %1, qui est en lecture seule. Rendez-le accessible en écriture, ou choisissez un autre fichier de sortie.</translation>
    </message>
    <message>
        <source>The run would replace %1, which is read-only. Make it writable, or choose another output file.</source>
        <translation>L&apos;exécution remplacerait %1, qui est en lecture seule. Rendez-le accessible en écriture, ou choisissez un autre fichier de sortie.</translation>
    </message>
    <message>
        <source>The probability raster %1 cannot be created: %2</source>
        <translation>Le raster de probabilité %1 ne peut pas être créé : %2</translation>
    </message>
    <message>
        <source>Completing the output raster %1 failed. Check the free space of its folder.
Error: %2</source>
        <translation>L&apos;achèvement du raster de sortie %1 a échoué. Vérifiez l&apos;espace libre de son dossier.
Erreur : %2</translation>
    </message>
    <message>
        <source>Completing the probability raster %1 failed.
Error: %2</source>
        <translation>L&apos;achèvement du raster de probabilité %1 a échoué.
Erreur : %2</translation>
    </message>
    <message>
        <source>%1 band %2</source>
        <translation>%1 bande %2</translation>
    </message>
    <message>
        <source>band %1</source>
        <translation>bande %1</translation>
    </message>
    <message>
        <source>The accuracy report could not be saved to %1; the classification goes on.
Error: %2</source>
        <translation>Le rapport d&apos;exactitude n&apos;a pas pu être enregistré dans %1 ; la classification continue.
Erreur : %2</translation>
    </message>
    <message>
        <source>The layer %1 has no CRS: its coordinates are taken to be in the raster&apos;s CRS (%2).</source>
        <translation>La couche %1 n&apos;a pas de SCR : ses coordonnées sont considérées comme étant dans le SCR du raster (%2).</translation>
    </message>
    <message>
        <source>The raster %1 has no CRS: the layers&apos; coordinates are taken to be in its grid&apos;s units, without reprojection.</source>
        <translation>Le raster %1 n&apos;a pas de SCR : les coordonnées des couches sont considérées comme étant dans les unités de sa grille, sans reprojection.</translation>
    </message>
    <message>
        <source>The raster %1 cannot be read under the training layers (%2 samples): %3
Check that the raster, and every file it refers to (a VRT&apos;s sources), exists and is readable.</source>
        <translation>Le raster %1 ne peut pas être lu sous les couches d&apos;entraînement (%2 échantillons) : %3
Vérifiez que le raster, et chaque fichier auquel il renvoie (les sources d&apos;un VRT), existent et sont lisibles.</translation>
    </message>
    <message>
        <source>Check that the layers overlap the raster and hold features.</source>
        <translation>Vérifiez que les couches recouvrent le raster et contiennent des entités.</translation>
    </message>
    <message>
        <source>All %1 samples under them fall on pixels without data. Choose layers over pixels with data, or check the raster&apos;s no-data value.</source>
        <translation>Les %1 échantillons situés dessous tombent tous sur des pixels sans données. Choisissez des couches sur des pixels avec données, ou vérifiez la valeur sans données du raster.</translation>
    </message>
    <message>
        <source>No training samples were collected from the presence and absence layers. %1</source>
        <translation>Aucun échantillon d&apos;entraînement n&apos;a été collecté dans les couches de présence et d&apos;absence. %1</translation>
    </message>
    <message>
        <source>No training samples were collected for presence. %1</source>
        <translation>Aucun échantillon d&apos;entraînement de présence n&apos;a été collecté. %1</translation>
    </message>
    <message>
        <source>No training samples were collected for presence. The presence layers may not overlap the raster. %1</source>
        <translation>Aucun échantillon d&apos;entraînement de présence n&apos;a été collecté. Les couches de présence ne recouvrent peut-être pas le raster. %1</translation>
    </message>
    <message>
        <source>No training samples were collected for absence. %1</source>
        <translation>Aucun échantillon d&apos;entraînement d&apos;absence n&apos;a été collecté. %1</translation>
    </message>
    <message>
        <source>No training samples were collected for absence. The absence layers may not overlap the raster. %1</source>
        <translation>Aucun échantillon d&apos;entraînement d&apos;absence n&apos;a été collecté. Les couches d&apos;absence ne recouvrent peut-être pas le raster. %1</translation>
    </message>
    <message>
        <source>The %1 layers gave %2 samples; an even random subset of %3 of them is used (the most per class, set by the maxSamplesPerClass setting or --max-samples).</source>
        <translation>Les couches de la classe %1 ont donné %2 échantillons ; un sous-ensemble aléatoire uniforme de %3 d&apos;entre eux est utilisé (le maximum par classe, fixé par le paramètre maxSamplesPerClass ou --max-samples).</translation>
    </message>
    <message>
        <source>Export to vector file failed.
Error: %1</source>
        <translation>L&apos;export vers le fichier vecteur a échoué.
Erreur : %1</translation>
    </message>
    <message>
        <source>There are too many training samples (%1). Use smaller presence and absence layers.</source>
        <translation>Il y a trop d&apos;échantillons d&apos;entraînement (%1). Utilisez des couches de présence et d&apos;absence plus petites.</translation>
    </message>
    <message>
        <source>The classification was cancelled while %1. No file was written.</source>
        <translation>La classification a été annulée pendant %1. Aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The trained model cannot be used for prediction (%1). Try the other algorithm.</source>
        <translation>Le modèle entraîné ne peut pas servir à la prédiction (%1). Essayez l&apos;autre algorithme.</translation>
    </message>
    <message>
        <source>The presence probability cannot be given for this model (%1); the map is written without it.</source>
        <translation>La probabilité de présence ne peut pas être donnée pour ce modèle (%1) ; la carte est écrite sans elle.</translation>
    </message>
    <message>
        <source>The tree cannot be saved to %1.
Error: %2</source>
        <translation>L&apos;arbre ne peut pas être enregistré dans %1.
Erreur : %2</translation>
    </message>
    <message>
        <source>The forest cannot be saved to %1.
Error: %2</source>
        <translation>La forêt ne peut pas être enregistrée dans %1.
Erreur : %2</translation>
    </message>
    <message>
        <source>The tree could not be saved to %1; the classification goes on without it.
Error: %2</source>
        <translation>L&apos;arbre n&apos;a pas pu être enregistré dans %1 ; la classification continue sans lui.
Erreur : %2</translation>
    </message>
    <message>
        <source>The forest could not be saved to %1; the classification goes on without it.
Error: %2</source>
        <translation>La forêt n&apos;a pas pu être enregistrée dans %1 ; la classification continue sans elle.
Erreur : %2</translation>
    </message>
    <message>
        <source>The temporary folder &quot;%1&quot; (TMPDIR) is not a folder, and the run keeps its working files there. Set TMPDIR to a folder you can write to, or create that folder.</source>
        <translation>Le dossier temporaire « %1 » (TMPDIR) n&apos;est pas un dossier, et l&apos;exécution y garde ses fichiers de travail. Faites pointer TMPDIR vers un dossier où vous pouvez écrire, ou créez ce dossier.</translation>
    </message>
    <message>
        <source>Cannot create a working folder in the temporary folder %1. Set TMPDIR to a folder you can write to.</source>
        <translation>Impossible de créer un dossier de travail dans le dossier temporaire %1. Faites pointer TMPDIR vers un dossier où vous pouvez écrire.</translation>
    </message>
    <message>
        <source>Cannot open %1 as a vector layer.
Error: %2</source>
        <translation>Impossible d&apos;ouvrir %1 comme couche vecteur.
Erreur : %2</translation>
    </message>
    <message>
        <source>%1 has no layer %2.</source>
        <translation>%1 n&apos;a pas de couche %2.</translation>
    </message>
    <message>
        <source>%1 has no layer named %2.</source>
        <translation>%1 n&apos;a pas de couche nommée %2.</translation>
    </message>
    <message>
        <source>  overall accuracy %1, kappa %2, macro-F1 %3</source>
        <translation>  exactitude globale %1, kappa %2, macro-F1 %3</translation>
    </message>
    <message>
        <source>  %1: producer&apos;s accuracy %2, user&apos;s accuracy %3, F1 %4 (%5 samples)</source>
        <translation>  %1 : exactitude du producteur %2, exactitude de l&apos;utilisateur %3, F1 %4 (%5 échantillons)</translation>
    </message>
    <message>
        <source>  confusion matrix (rows reference, columns predicted):</source>
        <translation>  matrice de confusion (lignes : référence, colonnes : prédiction) :</translation>
    </message>
    <message>
        <source>  %1 samples of a class the map does not have are left out of these figures</source>
        <translation>  %1 échantillons d&apos;une classe que la carte n&apos;a pas sont exclus de ces chiffres</translation>
    </message>
    <message>
        <source>Training samples: %1; layers %2</source>
        <translation>Échantillons d&apos;entraînement : %1 ; couches %2</translation>
    </message>
    <message>
        <source>; %1 features with an empty class left out</source>
        <translation>; %1 entités à la classe vide écartées</translation>
    </message>
    <message>
        <source>Validation layers, %1 samples (%2 of them also training pixels):</source>
        <translation>Couches de validation, %1 échantillons (dont %2 aussi pixels d&apos;entraînement) :</translation>
    </message>
    <message>
        <source>Training fit: overall accuracy %1, kappa %2, macro-F1 %3</source>
        <translation>Ajustement à l&apos;entraînement : exactitude globale %1, kappa %2, macro-F1 %3</translation>
    </message>
    <message>
        <source>, macro-F1 %1</source>
        <translation>, macro-F1 %1</translation>
    </message>
    <message>
        <source>it has no band</source>
        <translation>il n&apos;a aucune bande</translation>
    </message>
    <message>
        <source>Cannot write the classes&apos; colours and names on %1: %2</source>
        <translation>Impossible d&apos;écrire les couleurs et les noms des classes dans %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write the style file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier de style %1 : %2</translation>
    </message>
    <message>
        <source>%1 in %2 and %3 in %4: %5</source>
        <translation>%1 dans %2 et %3 dans %4 : %5</translation>
    </message>
    <message>
        <source>%1 of the %2 %3 samples lie on pixels that are %4 samples too (%5): the layers contradict each other there, so no model can learn %3 from them. Check that the presence and absence layers mark different places.</source>
        <translation>%1 des %2 échantillons de la classe %3 se trouvent sur des pixels qui sont aussi des échantillons de la classe %4 (%5) : les couches s&apos;y contredisent, si bien qu&apos;aucun modèle ne peut en apprendre la classe %3. Vérifiez que les couches de présence et d&apos;absence marquent des endroits différents.</translation>
    </message>
    <message>
        <source>%1 of the %2 samples of class %3 lie on pixels that are samples of another class too (%4): the layers contradict each other there, so no model can learn that class from them. Check where these features overlap.</source>
        <translation>%1 des %2 échantillons de la classe %3 se trouvent sur des pixels qui sont aussi des échantillons d&apos;une autre classe (%4) : les couches s&apos;y contredisent, si bien qu&apos;aucun modèle ne peut en apprendre cette classe. Vérifiez où ces entités se chevauchent.</translation>
    </message>
    <message>
        <source>%1 pixels hold samples of more than one class (%2), so the model is trained on contradicting labels there. Check where these features overlap.</source>
        <translation>%1 pixels portent des échantillons de plus d&apos;une classe (%2) : le modèle y est donc entraîné sur des étiquettes contradictoires. Vérifiez où ces entités se chevauchent.</translation>
    </message>
    <message>
        <source>Only %1 samples of class %2 were collected (fewer than %3): the model and its accuracy figures are unreliable. Add features of that class.</source>
        <translation>Seuls %1 échantillons de la classe %2 ont été collectés (moins de %3) : le modèle et ses chiffres d&apos;exactitude ne sont pas fiables. Ajoutez des entités de cette classe.</translation>
    </message>
    <message>
        <source>Each of the %1 validation samples lies on a pixel that the validation layers give two classes, so the map cannot be scored on them and the report has no validation part. Give validation layers that mark each class in places of its own.</source>
        <translation>Chacun des %1 échantillons de validation se trouve sur un pixel auquel les couches de validation donnent deux classes : la carte ne peut donc pas être évaluée sur eux et le rapport n&apos;a pas de partie validation. Donnez des couches de validation qui marquent chaque classe à des endroits qui lui sont propres.</translation>
    </message>
    <message>
        <source>%1 of the %2 validation samples lie on %3 pixels that the validation layers give two classes (%4): they are left out of the validation scores. Check where these layers overlap.</source>
        <translation>%1 des %2 échantillons de validation se trouvent sur %3 pixels auxquels les couches de validation donnent deux classes (%4) : ils sont exclus des scores de validation. Vérifiez où ces couches se chevauchent.</translation>
    </message>
    <message>
        <source>The validation layers gave samples of one class only (%1: %2 samples) inside the raster, so the map cannot be scored on them and the report has no validation part. Give validation features of two classes or more that overlap the raster.</source>
        <translation>Les couches de validation n&apos;ont donné à l&apos;intérieur du raster que des échantillons d&apos;une seule classe (%1 : %2 échantillons) : la carte ne peut donc pas être évaluée sur eux et le rapport n&apos;a pas de partie validation. Donnez des entités de validation de deux classes ou plus qui recouvrent le raster.</translation>
    </message>
    <message>
        <source>The validation layers gave no sample of the map&apos;s classes inside the raster (only of the classes %1), so the report has no validation part. Give validation features of the classes the model is trained on.</source>
        <translation>Les couches de validation n&apos;ont donné à l&apos;intérieur du raster aucun échantillon des classes de la carte (seulement des classes %1) : le rapport n&apos;a donc pas de partie validation. Donnez des entités de validation des classes sur lesquelles le modèle est entraîné.</translation>
    </message>
    <message>
        <source>%1 validation samples are of classes the map does not have (%2): they are left out of the validation scores. Give the training layers features of these classes, or leave them out of the validation layers.</source>
        <translation>%1 échantillons de validation sont de classes que la carte n&apos;a pas (%2) : ils sont exclus des scores de validation. Donnez aux couches d&apos;entraînement des entités de ces classes, ou retirez-les des couches de validation.</translation>
    </message>
    <message>
        <source>The validation scores rest on few samples (%1; fewer than %2 of a class), so they say little about how accurate the map is, however high they are. Add validation features of these classes.</source>
        <translation>Les scores de validation reposent sur peu d&apos;échantillons (%1 ; moins de %2 pour une classe) : ils disent donc peu de chose de l&apos;exactitude de la carte, si élevés soient-ils. Ajoutez des entités de validation de ces classes.</translation>
    </message>
    <message>
        <source>No accuracy estimate by cross-validation: all samples of class %1 lie in one feature and one %2 x %2 pixel block, so no fold can hold them out and still train on that class. Add features of that class, or give validation layers.</source>
        <translation>Pas d&apos;estimation de l&apos;exactitude par validation croisée : tous les échantillons de la classe %1 se trouvent dans une seule entité et un seul bloc de %2 x %2 pixels, si bien qu&apos;aucun pli ne peut les mettre de côté et entraîner encore sur cette classe. Ajoutez des entités de cette classe, ou donnez des couches de validation.</translation>
    </message>
    <message>
        <source>No accuracy estimate by cross-validation: the training samples are of one class only.</source>
        <translation>Pas d&apos;estimation de l&apos;exactitude par validation croisée : les échantillons d&apos;entraînement ne sont que d&apos;une seule classe.</translation>
    </message>
    <message>
        <source>The folder %1 is not writable: %2.</source>
        <translation>Le dossier %1 n&apos;est pas accessible en écriture : %2.</translation>
    </message>
    <message>
        <source>The layer %1 is given twice as a training layer, so each of its samples would count twice. Give it once.</source>
        <translation>La couche %1 est donnée deux fois comme couche d&apos;entraînement : chacun de ses échantillons compterait donc deux fois. Donnez-la une seule fois.</translation>
    </message>
    <message>
        <source>The layer %1 is given twice as a validation layer, so the map would be scored twice on each of its samples. Give it once.</source>
        <translation>La couche %1 est donnée deux fois comme couche de validation : la carte serait donc évaluée deux fois sur chacun de ses échantillons. Donnez-la une seule fois.</translation>
    </message>
    <message>
        <source>The layer %1 is given both as a training and as a validation layer, so the map would be scored on the samples it was trained on. Give validation layers apart from the training layers.</source>
        <translation>La couche %1 est donnée à la fois comme couche d&apos;entraînement et de validation : la carte serait donc évaluée sur les échantillons sur lesquels elle a été entraînée. Donnez des couches de validation distinctes des couches d&apos;entraînement.</translation>
    </message>
    <message>
        <source>The layer %1 is given both as a presence and as an absence layer, so each of its samples would be trained as both classes. Give it on one side only.</source>
        <translation>La couche %1 est donnée à la fois comme couche de présence et d&apos;absence : chacun de ses échantillons serait donc entraîné comme les deux classes. Donnez-la d&apos;un seul côté.</translation>
    </message>
    <message>
        <source>The layer %1 is given both as a presence and as an absence validation layer, so the map would be scored on the same samples as both classes. Give it on one side only.</source>
        <translation>La couche %1 est donnée à la fois comme couche de validation de présence et d&apos;absence : la carte serait donc évaluée sur les mêmes échantillons comme les deux classes. Donnez-la d&apos;un seul côté.</translation>
    </message>
    <message>
        <source>The layer %1 is given twice as a presence layer, so each of its samples would count twice. Give it once.</source>
        <translation>La couche %1 est donnée deux fois comme couche de présence : chacun de ses échantillons compterait donc deux fois. Donnez-la une seule fois.</translation>
    </message>
    <message>
        <source>The layer %1 is given twice as an absence layer, so each of its samples would count twice. Give it once.</source>
        <translation>La couche %1 est donnée deux fois comme couche d&apos;absence : chacun de ses échantillons compterait donc deux fois. Donnez-la une seule fois.</translation>
    </message>
    <message>
        <source>The layer %1 is given twice as a presence validation layer, so the map would be scored twice on each of its samples. Give it once.</source>
        <translation>La couche %1 est donnée deux fois comme couche de validation de présence : la carte serait donc évaluée deux fois sur chacun de ses échantillons. Donnez-la une seule fois.</translation>
    </message>
    <message>
        <source>The layer %1 is given twice as an absence validation layer, so the map would be scored twice on each of its samples. Give it once.</source>
        <translation>La couche %1 est donnée deux fois comme couche de validation d&apos;absence : la carte serait donc évaluée deux fois sur chacun de ses échantillons. Donnez-la une seule fois.</translation>
    </message>
    <message>
        <source>A run is trained either from layers with a class field or from presence and absence layers, not from both. Give one kind of training layer.</source>
        <translation>Une exécution est entraînée soit à partir de couches avec un champ de classe, soit à partir de couches de présence et d&apos;absence, pas des deux. Donnez un seul type de couche d&apos;entraînement.</translation>
    </message>
    <message>
        <source>The training layers with a class field need the name of that field: choose the field that holds each feature&apos;s class.</source>
        <translation>Les couches d&apos;entraînement avec un champ de classe ont besoin du nom de ce champ : choisissez le champ qui contient la classe de chaque entité.</translation>
    </message>
    <message>
        <source>A run from layers with a class field trains a classification tree, whose values are class codes: the regression tree takes presence and absence layers only. Turn discrete classes on.</source>
        <translation>Une exécution à partir de couches avec un champ de classe entraîne un arbre de classification, dont les valeurs sont des codes de classe : l&apos;arbre de régression ne prend que des couches de présence et d&apos;absence. Activez les classes discrètes.</translation>
    </message>
    <message>
        <source>Validation layers with a class field score a run trained from layers with a class field. Give training layers with a class field, or score a presence and absence run on presence and absence validation layers.</source>
        <translation>Les couches de validation avec un champ de classe évaluent une exécution entraînée à partir de couches avec un champ de classe. Donnez des couches d&apos;entraînement avec un champ de classe, ou évaluez une exécution de présence et d&apos;absence sur des couches de validation de présence et d&apos;absence.</translation>
    </message>
    <message>
        <source>Presence and absence validation layers score a presence and absence run. Score a run from layers with a class field on validation layers with a class field.</source>
        <translation>Les couches de validation de présence et d&apos;absence évaluent une exécution de présence et d&apos;absence. Évaluez une exécution à partir de couches avec un champ de classe sur des couches de validation avec un champ de classe.</translation>
    </message>
    <message>
        <source>The run would remove %1, which belongs to one of the layers with a class field. Please choose another output file.</source>
        <translation>L&apos;exécution supprimerait %1, qui appartient à l&apos;une des couches avec un champ de classe. Veuillez choisir un autre fichier de sortie.</translation>
    </message>
    <message>
        <source>The run would write %1, which belongs to one of the layers with a class field. Please choose another output file.</source>
        <translation>L&apos;exécution écrirait %1, qui appartient à l&apos;une des couches avec un champ de classe. Veuillez choisir un autre fichier de sortie.</translation>
    </message>
    <message>
        <source>%1 samples fell on pixels without data. %2</source>
        <translation>%1 échantillons sont tombés sur des pixels sans données. %2</translation>
    </message>
    <message>
        <source>No training samples were collected from the training layers. %1</source>
        <translation>Aucun échantillon d&apos;entraînement n&apos;a été collecté dans les couches d&apos;entraînement. %1</translation>
    </message>
    <message>
        <source>Training samples were collected for one class only, %1: a map needs at least two. No sample was collected for %2; their features may lie outside the raster. %3</source>
        <translation>Des échantillons d&apos;entraînement n&apos;ont été collectés que pour une seule classe, %1 : une carte en demande au moins deux. Aucun échantillon n&apos;a été collecté pour %2 ; leurs entités se trouvent peut-être hors du raster. %3</translation>
    </message>
    <message>
        <source>No training sample was collected for %1: their features lie outside the raster or on pixels without data, so the map cannot show them.</source>
        <translation>Aucun échantillon d&apos;entraînement n&apos;a été collecté pour %1 : leurs entités se trouvent hors du raster ou sur des pixels sans données, si bien que la carte ne peut pas les montrer.</translation>
    </message>
    <message>
        <source>%1 gave %2</source>
        <translation>%1 a donné %2</translation>
    </message>
    <message>
        <source>The classes are balanced (the balanceClasses setting or --balance): each is trained on %1 samples, an even random subset of the larger ones (%2).</source>
        <translation>Les classes sont équilibrées (le paramètre balanceClasses ou --balance) : chacune est entraînée sur %1 échantillons, un sous-ensemble aléatoire uniforme des plus grandes (%2).</translation>
    </message>
    <message>
        <source>The training layers gave %2 samples of the class %1; an even random subset of %3 of them is used (the most per class, set by the maxSamplesPerClass setting or --max-samples).</source>
        <translation>Les couches d&apos;entraînement ont donné %2 échantillons de la classe %1 ; un sous-ensemble aléatoire uniforme de %3 d&apos;entre eux est utilisé (le maximum par classe, fixé par le paramètre maxSamplesPerClass ou --max-samples).</translation>
    </message>
    <message>
        <source>There are too many training samples (%1). Use smaller training layers.</source>
        <translation>Il y a trop d&apos;échantillons d&apos;entraînement (%1). Utilisez des couches d&apos;entraînement plus petites.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>du texte</translation>
    </message>
    <message>
        <source>numbers</source>
        <translation>des nombres</translation>
    </message>
    <message>
        <source>The layer %1 has no field %2, nor any other field: choose a layer whose features hold their class in a field.</source>
        <translation>La couche %1 n&apos;a pas de champ %2, ni aucun autre champ : choisissez une couche dont les entités contiennent leur classe dans un champ.</translation>
    </message>
    <message>
        <source>The layer %1 has no field %2. Its fields are: %3. Choose the field that holds each feature&apos;s class.</source>
        <translation>La couche %1 n&apos;a pas de champ %2. Ses champs sont : %3. Choisissez le champ qui contient la classe de chaque entité.</translation>
    </message>
    <message>
        <source>The field %1 of the layer %2 holds values of the type %3: a class field holds whole numbers (the class codes, 0 to 254) or text (the class names).</source>
        <translation>Le champ %1 de la couche %2 contient des valeurs du type %3 : un champ de classe contient des nombres entiers (les codes de classe, de 0 à 254) ou du texte (les noms de classe).</translation>
    </message>
    <message>
        <source>The class field %1 holds %2 in the validation layer %3 and %4 in the training layers: give the validation layers a class field of the same kind.</source>
        <translation>Le champ de classe %1 contient %2 dans la couche de validation %3 et %4 dans les couches d&apos;entraînement : donnez aux couches de validation un champ de classe du même type.</translation>
    </message>
    <message>
        <source>The field %1 holds %2 in the layer %3 and %4 in the layer %5: a class field holds the same kind of values in every layer, whole numbers or text.</source>
        <translation>Le champ %1 contient %2 dans la couche %3 et %4 dans la couche %5 : un champ de classe contient le même type de valeurs dans chaque couche, des nombres entiers ou du texte.</translation>
    </message>
    <message>
        <source>The field %1 of the layer %2 holds the value %3, which is not a whole number: a class field of numbers holds the class codes, whole numbers from 0 to 254.</source>
        <translation>Le champ %1 de la couche %2 contient la valeur %3, qui n&apos;est pas un nombre entier : un champ de classe numérique contient les codes de classe, des nombres entiers de 0 à 254.</translation>
    </message>
    <message>
        <source>The field %1 of the layer %2 holds the class code %3, outside 0 to 254 (255 is the map&apos;s no-data value). Number the classes from 0 to 254, or name them with text.</source>
        <translation>Le champ %1 de la couche %2 contient le code de classe %3, hors de 0 à 254 (255 est la valeur sans données de la carte). Numérotez les classes de 0 à 254, ou nommez-les avec du texte.</translation>
    </message>
    <message>
        <source>The validation layer %1 holds the class %2 in the field %3, which no training layer holds: the model cannot predict it. Leave out those features, or train on that class too.</source>
        <translation>La couche de validation %1 contient dans le champ %3 la classe %2, qu&apos;aucune couche d&apos;entraînement ne contient : le modèle ne peut pas la prédire. Retirez ces entités, ou entraînez aussi sur cette classe.</translation>
    </message>
    <message>
        <source>The field %1 holds more than %2 classes (the class %3 of the layer %4 is one too many): a map holds at most %2. Merge some classes.</source>
        <translation>Le champ %1 contient plus de %2 classes (la classe %3 de la couche %4 est de trop) : une carte en contient au plus %2. Fusionnez certaines classes.</translation>
    </message>
    <message>
        <source>The validation layer %1 holds the class &quot;%2&quot; in the field %3, which no training layer holds: the model cannot predict it. Leave out those features, or train on that class too.</source>
        <translation>La couche de validation %1 contient dans le champ %3 la classe « %2 », qu&apos;aucune couche d&apos;entraînement ne contient : le modèle ne peut pas la prédire. Retirez ces entités, ou entraînez aussi sur cette classe.</translation>
    </message>
    <message>
        <source>The field %1 holds more than %2 classes (the class &quot;%3&quot; of the layer %4 is one too many): a map holds at most %2. Merge some classes.</source>
        <translation>Le champ %1 contient plus de %2 classes (la classe « %3 » de la couche %4 est de trop) : une carte en contient au plus %2. Fusionnez certaines classes.</translation>
    </message>
    <message>
        <source>The layer %1 holds no feature, so it gives no class. Leave it out, or choose a layer with features.</source>
        <translation>La couche %1 ne contient aucune entité : elle ne donne donc aucune classe. Retirez-la, ou choisissez une couche avec des entités.</translation>
    </message>
    <message>
        <source>The layer %1 has no feature with a class: the field %2 is empty in all its %3 features. Fill in the classes, or leave out the layer.</source>
        <translation>La couche %1 n&apos;a aucune entité avec une classe : le champ %2 est vide dans toutes ses %3 entités. Remplissez les classes, ou retirez la couche.</translation>
    </message>
    <message>
        <source>The field %1 holds one class only in the training layers (%2): a map needs at least two. Add features of other classes.</source>
        <translation>Le champ %1 ne contient qu&apos;une seule classe dans les couches d&apos;entraînement (%2) : une carte en demande au moins deux. Ajoutez des entités d&apos;autres classes.</translation>
    </message>
    <message>
        <source>validation layers</source>
        <translation>couches de validation</translation>
    </message>
    <message>
        <source>cross-validation</source>
        <translation>validation croisée</translation>
    </message>
    <message>
        <source>the model on its own training samples</source>
        <translation>modèle sur ses propres échantillons d&apos;entraînement</translation>
    </message>
    <message>
        <source>Confusion matrix of %1 (%2 samples): rows are the reference class, columns the predicted class</source>
        <translation>Matrice de confusion (%1 ; %2 échantillons) : les lignes sont la classe de référence, les colonnes la classe prédite</translation>
    </message>
    <message>
        <source>reference \ predicted</source>
        <translation>référence \ prédiction</translation>
    </message>
    <message>
        <source>the map was not validated</source>
        <translation>la carte n&apos;a pas été validée</translation>
    </message>
    <message>
        <source>the map has no pixel of its classes</source>
        <translation>la carte n&apos;a aucun pixel de ses classes</translation>
    </message>
    <message>
        <source>no validation sample lies on the map&apos;s class %1, which covers %2 pixels</source>
        <translation>aucun échantillon de validation ne se trouve sur la classe %1 de la carte, qui couvre %2 pixels</translation>
    </message>
    <message>
        <source>the disk is full (%1 free in %2). Free some space there, or choose an output on another disk</source>
        <translation>le disque est plein (%1 libres sur %2). Libérez de l&apos;espace à cet endroit, ou choisissez une sortie sur un autre disque</translation>
    </message>
    <message>
        <source>the disk is full, or your quota on it is used up (%1). Free some space there, or choose an output on another disk</source>
        <translation>le disque est plein, ou votre quota y est épuisé (%1). Libérez de l&apos;espace à cet endroit, ou choisissez une sortie sur un autre disque</translation>
    </message>
    <message>
        <source>Cross-validation (%1 folds)</source>
        <translation>Validation croisée (%1 plis)</translation>
    </message>
    <message>
        <source>Validation layers</source>
        <translation>Couches de validation</translation>
    </message>
    <message>
        <source>Training fit</source>
        <translation>Ajustement à l&apos;entraînement</translation>
    </message>
    <message>
        <source>Inputs and model</source>
        <translation>Entrées et modèle</translation>
    </message>
    <message>
        <source>Rasters</source>
        <translation>Rasters</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, %3 bands</source>
        <translation>%1 x %2 pixels, %3 bandes</translation>
    </message>
    <message>
        <source>%1: %2 samples from %3 features</source>
        <translation>%1 : %2 échantillons issus de %3 entités</translation>
    </message>
    <message>
        <source>Training layers</source>
        <translation>Couches d&apos;entraînement</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>none (the run only trained)</source>
        <translation>aucune (l&apos;exécution n&apos;a fait qu&apos;entraîner)</translation>
    </message>
    <message>
        <source>class</source>
        <translation>classe</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>training samples</source>
        <translation>échantillons d&apos;entraînement</translation>
    </message>
    <message>
        <source>validation samples</source>
        <translation>échantillons de validation</translation>
    </message>
    <message>
        <source>predicted</source>
        <translation>prédiction</translation>
    </message>
    <message>
        <source>reference ↓</source>
        <translation>référence ↓</translation>
    </message>
    <message>
        <source>producer&apos;s</source>
        <translation>producteur</translation>
    </message>
    <message>
        <source>user&apos;s</source>
        <translation>utilisateur</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Accuracy estimates</source>
        <translation>Estimations de l&apos;exactitude</translation>
    </message>
    <message>
        <source>No estimate was made.</source>
        <translation>Aucune estimation n&apos;a été faite.</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>échantillons</translation>
    </message>
    <message>
        <source>overall accuracy</source>
        <translation>exactitude globale</translation>
    </message>
    <message>
        <source>kappa</source>
        <translation>kappa</translation>
    </message>
    <message>
        <source>macro-F1</source>
        <translation>macro-F1</translation>
    </message>
    <message>
        <source>Over-fitting: the %1 overall accuracy is more than %2 below the model&apos;s accuracy on its own training samples.</source>
        <translation>Surajustement : l&apos;exactitude globale (%1) est inférieure de plus de %2 à l&apos;exactitude du modèle sur ses propres échantillons d&apos;entraînement.</translation>
    </message>
    <message>
        <source>Area-adjusted accuracy and class areas</source>
        <translation>Exactitude ajustée aux surfaces et surfaces des classes</translation>
    </message>
    <message>
        <source>Not estimated: %1.</source>
        <translation>Non estimée : %1.</translation>
    </message>
    <message>
        <source>Overall accuracy, stratified by the map&apos;s classes (Olofsson et al. 2014), with its 95 % interval:</source>
        <translation>Exactitude globale, stratifiée par les classes de la carte (Olofsson et al. 2014), avec son intervalle à 95 % :</translation>
    </message>
    <message>
        <source>map pixels</source>
        <translation>pixels de la carte</translation>
    </message>
    <message>
        <source>area %</source>
        <translation>surface %</translation>
    </message>
    <message>
        <source>area ha</source>
        <translation>surface ha</translation>
    </message>
    <message>
        <source>Cite: Olofsson, P., Foody, G. M., Herold, M., Stehman, S. V., Woodcock, C. E., Wulder, M. A. (2014). Good practices for estimating area and assessing accuracy of land change. Remote Sensing of Environment 148, 42-57.</source>
        <translation>Référence : Olofsson, P., Foody, G. M., Herold, M., Stehman, S. V., Woodcock, C. E., Wulder, M. A. (2014). Good practices for estimating area and assessing accuracy of land change. Remote Sensing of Environment 148, 42-57.</translation>
    </message>
    <message>
        <source>the classified map</source>
        <translation>la carte classée</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>sans données</translation>
    </message>
    <message>
        <source>the presence probability</source>
        <translation>la probabilité de présence</translation>
    </message>
    <message>
        <source>Presence probability: white 0 %, red 100 %</source>
        <translation>Probabilité de présence : blanc 0 %, rouge 100 %</translation>
    </message>
    <message>
        <source>Arbolux accuracy report</source>
        <translation>Rapport d&apos;exactitude d&apos;Arbolux</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modèle</translation>
    </message>
    <message>
        <source>Accuracy report: %1</source>
        <translation>Rapport d&apos;exactitude : %1</translation>
    </message>
    <message>
        <source>Written %1 by Arbolux %2</source>
        <translation>Écrit le %1 par Arbolux %2</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avertissements</translation>
    </message>
    <message>
        <source>Band importance (the forest&apos;s)</source>
        <translation>Importance des bandes (selon la forêt)</translation>
    </message>
    <message>
        <source>Band importance (impurity decrease in the tree)</source>
        <translation>Importance des bandes (diminution de l&apos;impureté dans l&apos;arbre)</translation>
    </message>
    <message>
        <source>The tree&apos;s top levels</source>
        <translation>Les niveaux supérieurs de l&apos;arbre</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>it is not a regular file (a named pipe, a device or a socket), and the run does not replace such files.</source>
        <translation>ce n&apos;est pas un fichier ordinaire (c&apos;est un tube nommé, un périphérique ou un socket), et l&apos;exécution ne remplace pas de tels fichiers.</translation>
    </message>
    <message>
        <source>Cannot save %1: its commit&apos;s journal %2 cannot be written: %3</source>
        <translation>Impossible d&apos;enregistrer %1 : le journal de transaction %2 ne peut pas être écrit : %3</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. The earlier files are as they were.</source>
        <translation>Impossible d&apos;enregistrer %1 : %2. Les fichiers précédents sont restés tels quels.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. These earlier files could not be put back: %3; the next run on this output puts them back.</source>
        <translation>Impossible d&apos;enregistrer %1 : %2. Ces fichiers précédents n&apos;ont pas pu être remis en place : %3 ; la prochaine exécution sur cette sortie les remettra en place.</translation>
    </message>
    <message>
        <source>%1 (kept as %2: %3)</source>
        <translation>%1 (conservé sous %2 : %3)</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique en mode caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique en mode bloc</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>The raster</source>
        <translation>Le raster</translation>
    </message>
    <message>
        <source>The layer %1&apos;s file</source>
        <translation>Le fichier de la couche %1</translation>
    </message>
    <message>
        <source>The model file</source>
        <translation>Le fichier de modèle</translation>
    </message>
    <message>
        <source>%1 %2 has a name that is not valid UTF-8 (U+FFFD stands for bytes that could not be decoded), so it cannot be opened by that name. Rename it with UTF-8 characters only.</source>
        <translation>%1 %2 a un nom qui n&apos;est pas de l&apos;UTF-8 valide (U+FFFD remplace les octets qui n&apos;ont pas pu être décodés) : il ne peut donc pas être ouvert sous ce nom. Renommez-le en n&apos;utilisant que des caractères UTF-8.</translation>
    </message>
    <message>
        <source>%1 %2 is %3, not a file, and a run reads only files: a pipe or a device would keep it waiting or reading for ever. Save what it gives into a file and give that file.</source>
        <translation>%1 %2 est %3, et non un fichier, et une exécution ne lit que des fichiers : un tube ou un périphérique la ferait attendre ou lire indéfiniment. Enregistrez ce qu&apos;il fournit dans un fichier et donnez ce fichier.</translation>
    </message>
    <message>
        <source>The raster %1 is a VRT that refers to itself through its sources (%2), so none of its pixels can be read. Make its sources the files that hold the pixels.</source>
        <translation>Le raster %1 est un VRT qui renvoie à lui-même par ses sources (%2) : aucun de ses pixels ne peut donc être lu. Faites de ses sources les fichiers qui contiennent les pixels.</translation>
    </message>
    <message>
        <source>The output path %1 cannot be reached: a folder on it before &quot;..&quot; does not exist, and the system follows the path folder by folder. Give the output&apos;s path without &quot;..&quot;, such as %2.</source>
        <translation>Le chemin de sortie %1 ne peut pas être atteint : un dossier situé avant « .. » sur ce chemin n&apos;existe pas, et le système suit le chemin dossier par dossier. Donnez le chemin de la sortie sans « .. », comme %2.</translation>
    </message>
    <message>
        <source>The output path %1 reaches the folder %2 through a link before &quot;..&quot;, not %3, where the files beside the map go. Give the output&apos;s path without &quot;..&quot;, such as %4.</source>
        <translation>Le chemin de sortie %1 atteint le dossier %2 par un lien situé avant « .. », et non %3, où vont les fichiers écrits à côté de la carte. Donnez le chemin de la sortie sans « .. », comme %4.</translation>
    </message>
    <message>
        <source>Cannot create %1 %2: it is a folder.</source>
        <translation>Impossible de créer %1 %2 : c&apos;est un dossier.</translation>
    </message>
    <message>
        <source>The run would remove %1, which is %2, not a file: a run replaces and removes only files and links. Choose another output file.</source>
        <translation>L&apos;exécution supprimerait %1, qui est %2, et non un fichier : une exécution ne remplace et ne supprime que des fichiers et des liens. Choisissez un autre fichier de sortie.</translation>
    </message>
    <message>
        <source>The run would replace %1, which is %2, not a file: a run replaces and removes only files and links. Choose another output file.</source>
        <translation>L&apos;exécution remplacerait %1, qui est %2, et non un fichier : une exécution ne remplace et ne supprime que des fichiers et des liens. Choisissez un autre fichier de sortie.</translation>
    </message>
    <message>
        <source>The run would remove %1, which belongs to %2, another user, in %3: the sticky bit of that folder lets only a file&apos;s owner replace or remove it. Choose another output file or folder.</source>
        <translation>L&apos;exécution supprimerait %1, qui appartient à %2, un autre utilisateur, dans %3 : le sticky bit de ce dossier ne permet qu&apos;au propriétaire d&apos;un fichier de le remplacer ou de le supprimer. Choisissez un autre fichier ou dossier de sortie.</translation>
    </message>
    <message>
        <source>The run would replace %1, which belongs to %2, another user, in %3: the sticky bit of that folder lets only a file&apos;s owner replace or remove it. Choose another output file or folder.</source>
        <translation>L&apos;exécution remplacerait %1, qui appartient à %2, un autre utilisateur, dans %3 : le sticky bit de ce dossier ne permet qu&apos;au propriétaire d&apos;un fichier de le remplacer ou de le supprimer. Choisissez un autre fichier ou dossier de sortie.</translation>
    </message>
    <message>
        <source>The output name %1 is too long: to write %2 the run gives a file a name of %3 bytes, and a name in %4 has %5 bytes at most. Shorten the output&apos;s name by %6 bytes or more.</source>
        <translation>Le nom de sortie %1 est trop long : pour écrire %2, l&apos;exécution donne à un fichier un nom de %3 octets, et un nom dans %4 a au plus %5 octets. Raccourcissez le nom de la sortie d&apos;au moins %6 octets.</translation>
    </message>
    <message>
        <source>The output path %1 is too long: to write %2 the run uses a path of %3 bytes, and a path has %4 bytes at most. Choose a folder with a shorter path, or a shorter name.</source>
        <translation>Le chemin de sortie %1 est trop long : pour écrire %2, l&apos;exécution utilise un chemin de %3 octets, et un chemin a au plus %4 octets. Choisissez un dossier au chemin plus court, ou un nom plus court.</translation>
    </message>
    <message>
        <source>The output %1 has a name that is not valid UTF-8 (U+FFFD stands for bytes that could not be decoded), so its files cannot be given their names. Choose a name of UTF-8 characters only.</source>
        <translation>La sortie %1 a un nom qui n&apos;est pas de l&apos;UTF-8 valide (U+FFFD remplace les octets qui n&apos;ont pas pu être décodés) : ses fichiers ne peuvent donc pas recevoir leurs noms. Choisissez un nom composé uniquement de caractères UTF-8.</translation>
    </message>
    <message>
        <source>the output raster</source>
        <translation>le raster de sortie</translation>
    </message>
    <message>
        <source>the tree</source>
        <translation>l&apos;arbre</translation>
    </message>
    <message>
        <source>the forest</source>
        <translation>la forêt</translation>
    </message>
    <message>
        <source>the training points</source>
        <translation>les points d&apos;entraînement</translation>
    </message>
    <message>
        <source>the smoothed raster</source>
        <translation>le raster lissé</translation>
    </message>
    <message>
        <source>the accuracy report</source>
        <translation>le rapport d&apos;exactitude</translation>
    </message>
    <message>
        <source>the probability raster</source>
        <translation>le raster de probabilité</translation>
    </message>
    <message>
        <source>the style</source>
        <translation>le style</translation>
    </message>
    <message>
        <source>The accuracy table could not be saved to %1; the classification goes on.
Error: %2</source>
        <translation>Le tableau d&apos;exactitude n&apos;a pas pu être enregistré dans %1 ; la classification continue.
Erreur : %2</translation>
    </message>
    <message>
        <source>The report page could not be saved to %1; the classification goes on.
Error: %2</source>
        <translation>La page du rapport n&apos;a pas pu être enregistrée dans %1 ; la classification continue.
Erreur : %2</translation>
    </message>
    <message>
        <source>The area-adjusted accuracy was not estimated: the map could not be read back.</source>
        <translation>L&apos;exactitude ajustée aux surfaces n&apos;a pas été estimée : la carte n&apos;a pas pu être relue.</translation>
    </message>
    <message>
        <source>The area-adjusted accuracy was not estimated: %1.</source>
        <translation>L&apos;exactitude ajustée aux surfaces n&apos;a pas été estimée : %1.</translation>
    </message>
    <message>
        <source>%1 Check the free space of its folder.</source>
        <translation>%1 Vérifiez l&apos;espace libre de son dossier.</translation>
    </message>
    <message>
        <source>%1 is an engineering (local) CRS, whose coordinates are tied to no place on the Earth.</source>
        <translation>%1 est un SCR d&apos;ingénierie (local), dont les coordonnées ne sont rattachées à aucun lieu de la Terre.</translation>
    </message>
    <message>
        <source>%1 is a CRS of another celestial body than the Earth (its ellipsoid&apos;s semi-major axis is %2 m).</source>
        <translation>%1 est un SCR d&apos;un autre corps céleste que la Terre (le demi-grand axe de son ellipsoïde mesure %2 m).</translation>
    </message>
    <message>
        <source>%1 is a CRS that QGIS and PROJ cannot read.</source>
        <translation>%1 est un SCR que QGIS et PROJ ne savent pas lire.</translation>
    </message>
    <message>
        <source>Its CRS cannot be read.</source>
        <translation>Son SCR ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The shapefile %1 cannot be read: its index file %2 is missing. A shapefile is several files of one name; copy the .shx beside the .shp (or rebuild it, for example with ogr2ogr and the GDAL option SHAPE_RESTORE_SHX=YES).</source>
        <translation>Le shapefile %1 ne peut pas être lu : son fichier d&apos;index %2 est manquant. Un shapefile se compose de plusieurs fichiers de même nom ; copiez le .shx à côté du .shp (ou reconstruisez-le, par exemple avec ogr2ogr et l&apos;option GDAL SHAPE_RESTORE_SHX=YES).</translation>
    </message>
    <message>
        <source>%1 is a CRS of %2, not of the Earth.</source>
        <translation>%1 est un SCR de %2, et non de la Terre.</translation>
    </message>
    <message>
        <source>The raster %1 is placed by %2 ground control points only, which Arbolux does not use: its columns and rows are taken as its coordinates, so that layers in a CRS do not overlap it. Warp it onto a grid first (for example with gdalwarp).</source>
        <translation>Le raster %1 n&apos;est positionné que par %2 points de contrôle au sol, qu&apos;Arbolux n&apos;utilise pas : ses colonnes et ses lignes sont prises comme coordonnées, si bien que les couches dans un SCR ne le recouvrent pas. Rééchantillonnez-le d&apos;abord sur une grille (par exemple avec gdalwarp).</translation>
    </message>
    <message>
        <source>x %1 to %2, y %3 to %4</source>
        <translation>x de %1 à %2, y de %3 à %4</translation>
    </message>
    <message>
        <source>The layer %1 could not be read, or holds no points, lines or polygons.</source>
        <translation>La couche %1 n&apos;a pas pu être lue, ou ne contient ni points, ni lignes, ni polygones.</translation>
    </message>
    <message>
        <source>The CRS of the layer %1 cannot be transformed into the raster&apos;s.</source>
        <translation>Le SCR de la couche %1 ne peut pas être transformé en celui du raster.</translation>
    </message>
    <message>
        <source>The layer %1 has no features.</source>
        <translation>La couche %1 n&apos;a aucune entité.</translation>
    </message>
    <message>
        <source>None of the %1 features of the layer %2 could be transformed into the raster&apos;s CRS (%3).</source>
        <translation>Aucune des %1 entités de la couche %2 n&apos;a pu être transformée dans le SCR du raster (%3).</translation>
    </message>
    <message>
        <source>The features of the layer %1 hold no geometry to sample.</source>
        <translation>Les entités de la couche %1 ne contiennent aucune géométrie à échantillonner.</translation>
    </message>
    <message>
        <source>The layer %1 (%2) lies outside the raster %3 (%4), both in %5.</source>
        <translation>La couche %1 (%2) se trouve hors du raster %3 (%4), tous deux dans %5.</translation>
    </message>
    <message>
        <source>the raster&apos;s grid units</source>
        <translation>les unités de la grille du raster</translation>
    </message>
    <message>
        <source>Its file calls its CRS undefined (%1), so its coordinates were taken to be in the raster&apos;s.</source>
        <translation>Son fichier déclare son SCR indéfini (%1) : ses coordonnées ont donc été considérées comme étant dans celui du raster.</translation>
    </message>
    <message>
        <source>The features of the layer %1 lie within the extent of the raster %2 but take none of its pixels (a polygon takes the pixels whose centres lie inside it, a point the pixel it falls in).</source>
        <translation>Les entités de la couche %1 se trouvent dans l&apos;emprise du raster %2 mais n&apos;en prennent aucun pixel (un polygone prend les pixels dont le centre se trouve à l&apos;intérieur, un point le pixel dans lequel il tombe).</translation>
    </message>
    <message>
        <source>The raster %1, band %2,</source>
        <translation>Le raster %1, bande %2,</translation>
    </message>
    <message>
        <source>The layer %1 declares an undefined CRS (%2): its coordinates are taken to be in the raster&apos;s CRS (%3).</source>
        <translation>La couche %1 déclare un SCR indéfini (%2) : ses coordonnées sont considérées comme étant dans le SCR du raster (%3).</translation>
    </message>
    <message>
        <source>The layer %1 declares a CRS that cannot be used: %2 Give the layer the raster&apos;s CRS, or one that can be transformed into it.</source>
        <translation>La couche %1 déclare un SCR inutilisable : %2 Donnez à la couche le SCR du raster, ou un SCR qui puisse être transformé en celui-ci.</translation>
    </message>
    <message>
        <source>The raster %1 declares a CRS that cannot be used: %2 The layer %3 is in %4, so its coordinates cannot be placed on the raster. Give the raster and the layers the same CRS.</source>
        <translation>Le raster %1 déclare un SCR inutilisable : %2 La couche %3 est dans %4 : ses coordonnées ne peuvent donc pas être placées sur le raster. Donnez au raster et aux couches le même SCR.</translation>
    </message>
    <message>
        <source>PROJ knows no transformation between them.</source>
        <translation>PROJ ne connaît aucune transformation entre eux.</translation>
    </message>
    <message>
        <source>The layer %1 is in %2, which cannot be transformed into the CRS of the raster %3 (%4): %5 Give the layer and the raster the same CRS, or reproject the layer into the raster&apos;s.</source>
        <translation>La couche %1 est dans %2, qui ne peut pas être transformé dans le SCR du raster %3 (%4) : %5 Donnez à la couche et au raster le même SCR, ou reprojetez la couche dans celui du raster.</translation>
    </message>
    <message>
        <source>The layer %1 has %2 vertices whose coordinates are not finite numbers (NaN or infinite): they were left out, and its lines and rings drawn through the vertices left.</source>
        <translation>La couche %1 a %2 sommets dont les coordonnées ne sont pas des nombres finis (NaN ou infini) : ils ont été écartés, et ses lignes et ses anneaux sont tracés par les sommets restants.</translation>
    </message>
    <message>
        <source>%1 holds values that the 32-bit floats a model is trained on cannot hold to the unit: %2 of the samples, from %3 to %4, were rounded (%3 is read as %5: beyond 16777216, 2^24, neighbouring whole numbers fall together, and the map cannot tell them apart). Rescale the band so that its values stay within 16777216 of zero, for example by subtracting an offset or dividing it.</source>
        <translation>%1 contient des valeurs que les flottants 32 bits sur lesquels un modèle est entraîné ne peuvent pas représenter à l&apos;unité près : %2 des échantillons, de %3 à %4, ont été arrondis (%3 est lu comme %5 : au-delà de 16777216, soit 2^24, des nombres entiers voisins se confondent, et la carte ne peut pas les distinguer). Remettez la bande à l&apos;échelle pour que ses valeurs restent à moins de 16777216 de zéro, par exemple en lui soustrayant un décalage ou en la divisant.</translation>
    </message>
</context>
<context>
    <name>ArboluxProcessing</name>
    <message>
        <source>No output file was given for &quot;%1&quot;.</source>
        <translation>Aucun fichier de sortie n&apos;a été donné pour « %1 ».</translation>
    </message>
    <message>
        <source>%1 (odd, %2 to %3)</source>
        <translation>%1 (impaire, de %2 à %3)</translation>
    </message>
    <message>
        <source>The layer %1 is not a raster read through GDAL; Arbolux classifies raster files (GeoTIFF and the other formats GDAL reads).</source>
        <translation>La couche %1 n&apos;est pas un raster lu par GDAL ; Arbolux classe des fichiers raster (GeoTIFF et les autres formats que lit GDAL).</translation>
    </message>
    <message>
        <source>No raster to classify: choose at least one raster layer for &quot;%1&quot;.</source>
        <translation>Aucun raster à classer : choisissez au moins une couche raster pour « %1 ».</translation>
    </message>
    <message>
        <source>The layer %1 is not a vector layer with geometry, so it cannot mark where its classes are.</source>
        <translation>La couche %1 n&apos;est pas une couche vecteur avec géométrie : elle ne peut donc pas marquer où se trouvent ses classes.</translation>
    </message>
    <message>
        <source>The layer %1 is not a vector layer with geometry, so it cannot mark presence or absence.</source>
        <translation>La couche %1 n&apos;est pas une couche vecteur avec géométrie : elle ne peut donc marquer ni présence ni absence.</translation>
    </message>
    <message>
        <source>Presense or absence layer(s) are not specified: choose at least one layer for &quot;%1&quot;, or train from layers with a class field instead.</source>
        <translation>Les couches de présence ou d&apos;absence ne sont pas indiquées : choisissez au moins une couche pour « %1 », ou entraînez plutôt à partir de couches avec un champ de classe.</translation>
    </message>
    <message>
        <source>The layer %1 is not a raster read through GDAL.</source>
        <translation>La couche %1 n&apos;est pas un raster lu par GDAL.</translation>
    </message>
    <message>
        <source>No raster layer was given for &quot;%1&quot;.</source>
        <translation>Aucune couche raster n&apos;a été donnée pour « %1 ».</translation>
    </message>
</context>
<context>
    <name>ArboluxProvider</name>
    <message>
        <source>Arbolux %1: raster classification with a decision tree or a random forest</source>
        <translation>Arbolux %1 : classification de rasters par arbre de décision ou forêt aléatoire</translation>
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
        <translation>Classification de rasters par arbre de décision</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About Arbolux</source>
        <translation>À propos d&apos;Arbolux</translation>
    </message>
</context>
<context>
    <name>ClassifierDialog</name>
    <message>
        <source>Cannot create the smoothed raster %1: %2</source>
        <translation>Impossible de créer le raster lissé %1 : %2</translation>
    </message>
    <message>
        <source>square root of the band count</source>
        <translation>racine carrée du nombre de bandes</translation>
    </message>
    <message>
        <source>&lt;p&gt;Close the dialog. During a run it first asks whether to cancel the run; a cancelled run writes nothing.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ferme la boîte de dialogue. Pendant une exécution, elle demande d&apos;abord s&apos;il faut l&apos;annuler ; une exécution annulée n&apos;écrit rien.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt;p&gt;Cancel the run under way. Everything it has written so far is removed; the files of earlier runs stay as they were.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Annule l&apos;exécution en cours. Tout ce qu&apos;elle a écrit jusque-là est supprimé ; les fichiers des exécutions précédentes restent tels quels.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select output file</source>
        <translation>Choisir le fichier de sortie</translation>
    </message>
    <message>
        <source>Arbolux</source>
        <translation>Arbolux</translation>
    </message>
    <message>
        <source>Presense or absence layer(s) are not specified.
Please check them and try again.</source>
        <translation>Les couches de présence ou d&apos;absence ne sont pas indiquées.
Vérifiez-les et réessayez.</translation>
    </message>
    <message>
        <source>There are no input raster(s) selected or output file is not specified. Please check input and output parameters and try again.</source>
        <translation>Aucun raster d&apos;entrée n&apos;est sélectionné ou le fichier de sortie n&apos;est pas indiqué. Vérifiez les paramètres d&apos;entrée et de sortie et réessayez.</translation>
    </message>
    <message>
        <source>No saved model is chosen. Choose a tree or forest file an earlier run saved with the Browse button next to &quot;Use saved model&quot;, or train a model.</source>
        <translation>Aucun modèle enregistré n&apos;est choisi. Choisissez un fichier d&apos;arbre ou de forêt qu&apos;une exécution précédente a enregistré avec le bouton Parcourir à côté de « Utiliser un modèle enregistré », ou entraînez un modèle.</translation>
    </message>
    <message>
        <source>The layer %1 is chosen as both the presence and the absence validation layer, so the map would be scored on the same samples as both classes. Choose two different validation layers, or leave one of them empty.</source>
        <translation>La couche %1 est choisie à la fois comme couche de validation de présence et d&apos;absence : la carte serait évaluée sur les mêmes échantillons pour les deux classes. Choisissez deux couches de validation différentes, ou laissez l&apos;une d&apos;elles vide.</translation>
    </message>
    <message>
        <source>Done: %p%</source>
        <translation>Terminé : %p%</translation>
    </message>
    <message>
        <source>A classification is under way. Cancel it and close the dialog?

Cancelling removes everything this run has written; the files of earlier runs stay as they were.</source>
        <translation>Une classification est en cours. L&apos;annuler et fermer la boîte de dialogue ?

L&apos;annulation supprime tout ce que cette exécution a écrit ; les fichiers des exécutions précédentes restent tels quels.</translation>
    </message>
    <message>
        <source>Select saved model</source>
        <translation>Choisir le modèle enregistré</translation>
    </message>
    <message>
        <source>Arbolux models (*_tree.yaml *_forest.yaml);;YAML files (*.yaml *.yml);;All files (*)</source>
        <translation>Modèles Arbolux (*_tree.yaml *_forest.yaml);;Fichiers YAML (*.yaml *.yml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The raster layer %1 is no longer in the project. Please select the rasters again.</source>
        <translation>La couche raster %1 n&apos;est plus dans le projet. Veuillez sélectionner à nouveau les rasters.</translation>
    </message>
    <message>
        <source>The vector layer %1 is no longer in the project. Please choose the presence and absence layers again.</source>
        <translation>La couche vecteur %1 n&apos;est plus dans le projet. Veuillez choisir à nouveau les couches de présence et d&apos;absence.</translation>
    </message>
    <message>
        <source>The validation layer %1 is no longer in the project. Please choose the validation layers again.</source>
        <translation>La couche de validation %1 n&apos;est plus dans le projet. Veuillez choisir à nouveau les couches de validation.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulée</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Accuracy: %1</source>
        <translation>Exactitude : %1</translation>
    </message>
    <message>
        <source>The result %1 cannot be opened as a raster layer.</source>
        <translation>Le résultat %1 ne peut pas être ouvert comme couche raster.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Run the classification and write the output GeoTIFF and its companion files. The dialog stays open for further runs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lance la classification et écrit le GeoTIFF de sortie et ses fichiers associés. La boîte de dialogue reste ouverte pour d&apos;autres exécutions.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <source>No training layer is checked. Check the layers whose features hold their class in a field under &quot;Layers with a class field&quot;, or choose presence and absence layers.</source>
        <translation>Aucune couche d&apos;entraînement n&apos;est cochée. Cochez les couches dont les entités contiennent leur classe dans un champ sous « Couches avec un champ de classe », ou choisissez des couches de présence et d&apos;absence.</translation>
    </message>
    <message>
        <source>The checked training layers share no field of whole numbers or text to hold their class. Check layers that have the same class field, or add that field to them.</source>
        <translation>Les couches d&apos;entraînement cochées n&apos;ont en commun aucun champ de nombres entiers ou de texte pour contenir leur classe. Cochez des couches qui ont le même champ de classe, ou ajoutez-leur ce champ.</translation>
    </message>
    <message>
        <source>The checked validation layers share no field of whole numbers or text to hold their class. Check validation layers that have the same class field, or uncheck them.</source>
        <translation>Les couches de validation cochées n&apos;ont en commun aucun champ de nombres entiers ou de texte pour contenir leur classe. Cochez des couches de validation qui ont le même champ de classe, ou décochez-les.</translation>
    </message>
    <message>
        <source>A training layer is no longer in the project. Please check the training layers again.</source>
        <translation>Une couche d&apos;entraînement n&apos;est plus dans le projet. Veuillez cocher à nouveau les couches d&apos;entraînement.</translation>
    </message>
    <message>
        <source>A validation layer is no longer in the project. Please check the validation layers again.</source>
        <translation>Une couche de validation n&apos;est plus dans le projet. Veuillez cocher à nouveau les couches de validation.</translation>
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
        <translation>Couche de présence</translation>
    </message>
    <message>
        <source>&lt;p&gt;The vector layer whose points, lines or polygons mark where the class is present (class 1). The raster bands are sampled under its features; its file is only read.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La couche vecteur dont les points, lignes ou polygones marquent où la classe est présente (classe 1). Les bandes du raster sont échantillonnées sous ses entités ; son fichier est seulement lu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>[multiple layers]</source>
        <translation>[plusieurs couches]</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose several presence layers at once. Click again to go back to a single layer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Choisir plusieurs couches de présence à la fois. Cliquez à nouveau pour revenir à une seule couche.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Feature absence layer</source>
        <translation>Couche d&apos;absence</translation>
    </message>
    <message>
        <source>&lt;p&gt;The vector layer whose points, lines or polygons mark where the class is absent (class 0). The raster bands are sampled under its features; its file is only read.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La couche vecteur dont les points, lignes ou polygones marquent où la classe est absente (classe 0). Les bandes du raster sont échantillonnées sous ses entités ; son fichier est seulement lu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose several absence layers at once. Click again to go back to a single layer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Choisir plusieurs couches d&apos;absence à la fois. Cliquez à nouveau pour revenir à une seule couche.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Raster(s) to classify</source>
        <translation>Raster(s) à classer</translation>
    </message>
    <message>
        <source>&lt;p&gt;The raster layer(s) to classify. Select several (Ctrl+click) to stack their bands into one image; the output takes the grid of the stack. Their files are only read.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La ou les couches raster à classer. Sélectionnez-en plusieurs (Ctrl+clic) pour empiler leurs bandes en une seule image ; la sortie prend la grille de la pile. Leurs fichiers sont seulement lus.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Output raster</source>
        <translation>Raster de sortie</translation>
    </message>
    <message>
        <source>&lt;p&gt;The classified GeoTIFF this run writes (one 8-bit band: 1 presence, 0 absence). Type a path or use Browse; a name without a folder goes into the last folder used, and &quot;.tif&quot; is added when missing. The tree, training points and smoothed result are written beside it as NAME_tree.yaml, NAME_train_points.shp and NAME_smooth.tif, NAME being the output&apos;s file name up to its first dot.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le GeoTIFF classé que cette exécution écrit (une bande 8 bits : 1 présence, 0 absence). Saisissez un chemin ou utilisez Parcourir ; un nom sans dossier va dans le dernier dossier utilisé, et « .tif » est ajouté s&apos;il manque. L&apos;arbre, les points d&apos;entraînement et le résultat lissé sont écrits à côté sous les noms NAME_tree.yaml, NAME_train_points.shp et NAME_smooth.tif, NAME étant le nom du fichier de sortie jusqu&apos;à son premier point.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose the output GeoTIFF in a file dialog.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Choisir le GeoTIFF de sortie dans une boîte de dialogue de fichiers.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>&lt;p&gt;After the run, add the output GeoTIFF (and NAME_smooth.tif) to the map as styled layers. A layer that already shows one of these files is reloaded in place, keeping its style.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Après l&apos;exécution, ajouter le GeoTIFF de sortie (et NAME_smooth.tif) à la carte comme couches stylées. Une couche qui affiche déjà l&apos;un de ces fichiers est rechargée sur place et garde son style.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Add result to map canvas</source>
        <translation>Ajouter le résultat au canevas de la carte</translation>
    </message>
    <message>
        <source>&lt;p&gt;Also write the training samples, with their band values and class, to the shapefile NAME_train_points.shp beside the output.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Écrit aussi les échantillons d&apos;entraînement, avec leurs valeurs de bande et leur classe, dans le shapefile NAME_train_points.shp à côté de la sortie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save point layers to disk</source>
        <translation>Enregistrer les couches de points sur le disque</translation>
    </message>
    <message>
        <source>&lt;p&gt;Also write NAME_probability.tif beside the output: per pixel the percentage (0-100) of the forest&apos;s trees voting presence, or for a decision tree the share of presence among the training samples in the pixel&apos;s leaf; 255 where the map has no value. Added to the map with a white-to-red ramp when the result is.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Écrit aussi NAME_probability.tif à côté de la sortie : pour chaque pixel, le pourcentage (0-100) des arbres de la forêt qui votent pour la présence ou, pour un arbre de décision, la part de présence parmi les échantillons d&apos;entraînement de la feuille du pixel ; 255 là où la carte n&apos;a pas de valeur. Ajouté à la carte avec un dégradé du blanc au rouge quand le résultat l&apos;est.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Presence probability</source>
        <translation>Probabilité de présence</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&lt;p&gt;Train one decision tree. The trained tree is saved to NAME_tree.yaml beside the output; a NAME_forest.yaml an earlier forest run left there is removed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Entraîner un arbre de décision. L&apos;arbre entraîné est enregistré dans NAME_tree.yaml à côté de la sortie ; un NAME_forest.yaml laissé là par une exécution précédente avec une forêt est supprimé.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Use decision tree</source>
        <translation>Utiliser un arbre de décision</translation>
    </message>
    <message>
        <source>&lt;p&gt;Decision tree only: the result is a class label, 1 or 0 (a classification tree: a pixel takes the class most training samples in its leaf have). Uncheck for a regression tree, whose leaves hold the share of presence samples: a pixel is then 1 only in a leaf of presence samples alone. Band values are always compared as numbers, so values not seen in training, fractions included, are classified by the nearest thresholds.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Arbre de décision uniquement : le résultat est une étiquette de classe, 1 ou 0 (un arbre de classification : un pixel prend la classe de la majorité des échantillons d&apos;entraînement de sa feuille). Décochez pour un arbre de régression, dont les feuilles contiennent la part d&apos;échantillons de présence : un pixel vaut alors 1 seulement dans une feuille ne contenant que des échantillons de présence. Les valeurs de bande sont toujours comparées comme des nombres : les valeurs absentes de l&apos;entraînement, fractions comprises, sont classées d&apos;après les seuils les plus proches.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Output values are discrete class labels</source>
        <translation>Les valeurs de sortie sont des étiquettes de classe discrètes</translation>
    </message>
    <message>
        <source>&lt;p&gt;Train a random forest of classification trees (50 by default), each on its own random draw of the training samples; a pixel is presence where at least half of the trees say so. The forest is saved to NAME_forest.yaml beside the output; a NAME_tree.yaml an earlier tree run left there is removed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Entraîner une forêt aléatoire d&apos;arbres de classification (50 par défaut), chacun sur son propre tirage aléatoire des échantillons d&apos;entraînement ; un pixel est en présence là où au moins la moitié des arbres le disent. La forêt est enregistrée dans NAME_forest.yaml à côté de la sortie ; un NAME_tree.yaml laissé là par une exécution précédente avec un arbre est supprimé.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Use random forest</source>
        <translation>Utiliser une forêt aléatoire</translation>
    </message>
    <message>
        <source>&lt;p&gt;Train nothing: classify the rasters with a tree or forest file an earlier run saved (NAME_tree.yaml or NAME_forest.yaml), chosen below. The rasters must have the bands, in the same order, of the one the model was trained on. The presence and absence layers are not used, and no model file is written.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ne rien entraîner : classer les rasters avec un fichier d&apos;arbre ou de forêt qu&apos;une exécution précédente a enregistré (NAME_tree.yaml ou NAME_forest.yaml), choisi ci-dessous. Les rasters doivent avoir les bandes, dans le même ordre, de celui sur lequel le modèle a été entraîné. Les couches de présence et d&apos;absence ne sont pas utilisées, et aucun fichier de modèle n&apos;est écrit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Use saved model</source>
        <translation>Utiliser un modèle enregistré</translation>
    </message>
    <message>
        <source>&lt;p&gt;The saved model that classifies the rasters: a NAME_tree.yaml or NAME_forest.yaml Arbolux wrote. A file Arbolux did not write, one cut short or changed, or a model of another band count is refused with the reason before anything is written.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le modèle enregistré qui classe les rasters : un NAME_tree.yaml ou NAME_forest.yaml écrit par Arbolux. Un fichier qu&apos;Arbolux n&apos;a pas écrit, un fichier tronqué ou modifié, ou un modèle d&apos;un autre nombre de bandes est refusé avec la raison avant que rien ne soit écrit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>NAME_tree.yaml or NAME_forest.yaml</source>
        <translation>NAME_tree.yaml ou NAME_forest.yaml</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose the saved model file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Choisir le fichier du modèle enregistré.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Also write NAME_smooth.tif beside the output: the result median-filtered with the kernel size on the right, which removes isolated pixels. The output itself is kept as it is.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Écrit aussi NAME_smooth.tif à côté de la sortie : le résultat passé au filtre médian avec la taille de noyau à droite, ce qui supprime les pixels isolés. La sortie elle-même reste telle quelle.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Generalize resut using kernel size</source>
        <translation>Généraliser le résultat avec une taille de noyau de</translation>
    </message>
    <message>
        <source>&lt;p&gt;Width and height in pixels of the median filter for NAME_smooth.tif (odd sizes only, 1 to 11).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Largeur et hauteur en pixels du filtre médian de NAME_smooth.tif (tailles impaires uniquement, de 1 à 11).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The parameters of the models a run trains; the defaults suit most scenes. Kept for the next runs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Les paramètres des modèles qu&apos;une exécution entraîne ; les valeurs par défaut conviennent à la plupart des scènes. Ils sont conservés pour les exécutions suivantes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Model parameters</source>
        <translation>Paramètres du modèle</translation>
    </message>
    <message>
        <source>Tree: maximum depth</source>
        <translation>Arbre : profondeur maximale</translation>
    </message>
    <message>
        <source>&lt;p&gt;Decision tree: the deepest a leaf may lie below the root (OpenCV grows at most 25 levels).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Arbre de décision : la profondeur maximale à laquelle une feuille peut se trouver sous la racine (OpenCV construit au plus 25 niveaux).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tree: minimum samples per node</source>
        <translation>Arbre : échantillons minimaux par nœud</translation>
    </message>
    <message>
        <source>&lt;p&gt;Decision tree: a node with fewer training samples is not split.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Arbre de décision : un nœud avec moins d&apos;échantillons d&apos;entraînement n&apos;est pas divisé.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Forest: number of trees</source>
        <translation>Forêt : nombre d&apos;arbres</translation>
    </message>
    <message>
        <source>&lt;p&gt;Random forest: the number of trees it grows. A pixel is presence where at least half of them say so.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Forêt aléatoire : le nombre d&apos;arbres qu&apos;elle fait pousser. Un pixel est en présence là où au moins la moitié d&apos;entre eux le disent.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Forest: maximum depth</source>
        <translation>Forêt : profondeur maximale</translation>
    </message>
    <message>
        <source>&lt;p&gt;Random forest: the deepest a leaf of each tree may lie below its root.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Forêt aléatoire : la profondeur maximale à laquelle une feuille de chaque arbre peut se trouver sous sa racine.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Forest: minimum samples per node</source>
        <translation>Forêt : échantillons minimaux par nœud</translation>
    </message>
    <message>
        <source>&lt;p&gt;Random forest: a node with fewer training samples is not split.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Forêt aléatoire : un nœud avec moins d&apos;échantillons d&apos;entraînement n&apos;est pas divisé.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Forest: bands tried per split</source>
        <translation>Forêt : bandes essayées par division</translation>
    </message>
    <message>
        <source>&lt;p&gt;Random forest: the number of bands drawn at random for each split, at most the band count; 0 tries the square root of the band count.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Forêt aléatoire : le nombre de bandes tirées au hasard pour chaque division, au plus le nombre de bandes ; 0 essaie la racine carrée du nombre de bandes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Forest: random seed</source>
        <translation>Forêt : graine aléatoire</translation>
    </message>
    <message>
        <source>&lt;p&gt;Random forest: the seed of its random draws of samples and bands. The same seed and inputs give the same forest and map in every run.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Forêt aléatoire : la graine de ses tirages aléatoires d&apos;échantillons et de bandes. La même graine et les mêmes entrées donnent la même forêt et la même carte à chaque exécution.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Accuracy: validation folds</source>
        <translation>Exactitude : plis de validation</translation>
    </message>
    <message>
        <source>&lt;p&gt;The accuracy estimate in NAME_report.json: the training samples are split into this many folds, all samples of one training feature in one fold, and each fold is scored by a model trained on the others (2 to 100; off: no estimate). The map itself is always classified by the model trained on all samples. Not used with a saved model.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;estimation de l&apos;exactitude dans NAME_report.json : les échantillons d&apos;entraînement sont répartis en autant de plis, tous les échantillons d&apos;une entité d&apos;entraînement dans le même pli, et chaque pli est évalué par un modèle entraîné sur les autres (de 2 à 100 ; désactivé : aucune estimation). La carte elle-même est toujours classée par le modèle entraîné sur tous les échantillons. Non utilisé avec un modèle enregistré.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Independent validation layers: features drawn apart from the training layers, sampled like them but never trained on. The map is scored on them in NAME_report.json and in the report shown after the run. Empty: no validation part.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Couches de validation indépendantes : des entités relevées à part des couches d&apos;entraînement, échantillonnées comme elles mais jamais utilisées pour l&apos;entraînement. La carte est évaluée sur elles dans NAME_report.json et dans le rapport affiché après l&apos;exécution. Vides : pas de partie validation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validation</translation>
    </message>
    <message>
        <source>Presence validation layer</source>
        <translation>Couche de validation de présence</translation>
    </message>
    <message>
        <source>&lt;p&gt;The vector layer whose features mark where the class is known to be present, to score the map on (validation figures in NAME_report.json). Never trained on; its file is only read. Leave empty for none. Not used with a saved model.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La couche vecteur dont les entités marquent où la classe est connue pour être présente, afin d&apos;évaluer la carte sur elle (chiffres de validation dans NAME_report.json). Jamais utilisée pour l&apos;entraînement ; son fichier est seulement lu. Laissez vide pour aucune. Non utilisée avec un modèle enregistré.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Absence validation layer</source>
        <translation>Couche de validation d&apos;absence</translation>
    </message>
    <message>
        <source>&lt;p&gt;The vector layer whose features mark where the class is known to be absent, to score the map on (validation figures in NAME_report.json). Never trained on; its file is only read. Leave empty for none. Not used with a saved model.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La couche vecteur dont les entités marquent où la classe est connue pour être absente, afin d&apos;évaluer la carte sur elle (chiffres de validation dans NAME_report.json). Jamais utilisée pour l&apos;entraînement ; son fichier est seulement lu. Laissez vide pour aucune. Non utilisée avec un modèle enregistré.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Progress of the stage under way.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Progression de l&apos;étape en cours.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Stages of the run done.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Étapes de l&apos;exécution terminées.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Train on a presence layer and an absence layer: the map answers one yes-or-no question, 1 where the class is present and 0 where it is absent.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Entraîner sur une couche de présence et une couche d&apos;absence : la carte répond à une seule question par oui ou par non, 1 là où la classe est présente et 0 là où elle est absente.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Presence and absence layers</source>
        <translation>Couches de présence et d&apos;absence</translation>
    </message>
    <message>
        <source>&lt;p&gt;Train on layers whose features each hold their class in a field (whole-number codes 0 to 254, or names, which get the codes 1, 2, ... in sorted order): the map holds every class, with a colour table and the class names in its legend.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Entraîner sur des couches dont chaque entité contient sa classe dans un champ (codes entiers de 0 à 254, ou noms, qui reçoivent les codes 1, 2, ... dans l&apos;ordre de tri) : la carte contient toutes les classes, avec une table de couleurs et les noms des classes dans sa légende.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Layers with a class field</source>
        <translation>Couches avec un champ de classe</translation>
    </message>
    <message>
        <source>Training layers</source>
        <translation>Couches d&apos;entraînement</translation>
    </message>
    <message>
        <source>&lt;p&gt;Check the vector layers whose points, lines or polygons mark the classes; each feature&apos;s class is read from the class field below, and a feature whose class is empty is skipped. Their files are only read.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cochez les couches vecteur dont les points, lignes ou polygones marquent les classes ; la classe de chaque entité est lue dans le champ de classe ci-dessous, et une entité dont la classe est vide est ignorée. Leurs fichiers sont seulement lus.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Class field</source>
        <translation>Champ de classe</translation>
    </message>
    <message>
        <source>&lt;p&gt;The field that holds each training feature&apos;s class: one of the whole-number or text fields every checked layer has.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le champ qui contient la classe de chaque entité d&apos;entraînement : l&apos;un des champs de nombres entiers ou de texte que possède chaque couche cochée.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Train on an equal number of samples of every class: as many as the smallest class has, an even random subset of the larger classes drawn with the random seed. Kept for the next runs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Entraîner sur un nombre égal d&apos;échantillons de chaque classe : autant qu&apos;en a la plus petite classe, un sous-ensemble aléatoire uniforme des classes plus grandes tiré avec la graine aléatoire. Conservé pour les exécutions suivantes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Balance classes</source>
        <translation>Équilibrer les classes</translation>
    </message>
    <message>
        <source>Validation layers</source>
        <translation>Couches de validation</translation>
    </message>
    <message>
        <source>&lt;p&gt;Check the vector layers whose features hold their known class in a field, to score the map on (validation figures in NAME_report.json). Never trained on; their files are only read. None checked: no validation part. Not used with a saved model.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cochez les couches vecteur dont les entités contiennent leur classe connue dans un champ, afin d&apos;évaluer la carte sur elles (chiffres de validation dans NAME_report.json). Jamais utilisées pour l&apos;entraînement ; leurs fichiers sont seulement lus. Aucune cochée : pas de partie validation. Non utilisées avec un modèle enregistré.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Validation class field</source>
        <translation>Champ de classe de validation</translation>
    </message>
    <message>
        <source>&lt;p&gt;The field that holds each validation feature&apos;s class, by default the training layers&apos; class field: one of the whole-number or text fields every checked validation layer has.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le champ qui contient la classe de chaque entité de validation, par défaut le champ de classe des couches d&apos;entraînement : l&apos;un des champs de nombres entiers ou de texte que possède chaque couche de validation cochée.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ClassifyAlgorithm</name>
    <message>
        <source>Classify raster from presence and absence layers</source>
        <translation>Classer un raster à partir de couches de présence et d&apos;absence</translation>
    </message>
    <message>
        <source>Presence layers (class 1)</source>
        <translation>Couches de présence (classe 1)</translation>
    </message>
    <message>
        <source>Absence layers (class 0)</source>
        <translation>Couches d&apos;absence (classe 0)</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithme</translation>
    </message>
    <message>
        <source>Decision tree</source>
        <translation>Arbre de décision</translation>
    </message>
    <message>
        <source>Random forest</source>
        <translation>Forêt aléatoire</translation>
    </message>
    <message>
        <source>Classified raster</source>
        <translation>Raster classé</translation>
    </message>
    <message>
        <source>Generalised raster</source>
        <translation>Raster généralisé</translation>
    </message>
    <message>
        <source>Decision tree file</source>
        <translation>Fichier de l&apos;arbre de décision</translation>
    </message>
    <message>
        <source>Random forest file</source>
        <translation>Fichier de la forêt aléatoire</translation>
    </message>
    <message>
        <source>Training points</source>
        <translation>Points d&apos;entraînement</translation>
    </message>
    <message>
        <source>Accuracy report (NAME_report.json)</source>
        <translation>Rapport d&apos;exactitude (NAME_report.json)</translation>
    </message>
    <message>
        <source>Accuracy summary</source>
        <translation>Résumé de l&apos;exactitude</translation>
    </message>
    <message>
        <source>Presence probability</source>
        <translation>Probabilité de présence</translation>
    </message>
    <message>
        <source>Presence samples</source>
        <translation>Échantillons de présence</translation>
    </message>
    <message>
        <source>Absence samples</source>
        <translation>Échantillons d&apos;absence</translation>
    </message>
    <message>
        <source>Classified %1 with the model %2.</source>
        <translation>%1 a été classé avec le modèle %2.</translation>
    </message>
    <message>
        <source>Classified %1 from %2 presence and %3 absence samples.</source>
        <translation>%1 a été classé à partir de %2 échantillons de présence et %3 d&apos;absence.</translation>
    </message>
    <message>
        <source>Tree: maximum depth</source>
        <translation>Arbre : profondeur maximale</translation>
    </message>
    <message>
        <source>Decision tree: the deepest a branch grows.</source>
        <translation>Arbre de décision : la profondeur maximale qu&apos;atteint une branche.</translation>
    </message>
    <message>
        <source>Tree: minimum samples per node</source>
        <translation>Arbre : échantillons minimaux par nœud</translation>
    </message>
    <message>
        <source>Decision tree: a node with fewer training samples is not split.</source>
        <translation>Arbre de décision : un nœud avec moins d&apos;échantillons d&apos;entraînement n&apos;est pas divisé.</translation>
    </message>
    <message>
        <source>Forest: number of trees</source>
        <translation>Forêt : nombre d&apos;arbres</translation>
    </message>
    <message>
        <source>Random forest: the number of trees it grows.</source>
        <translation>Forêt aléatoire : le nombre d&apos;arbres qu&apos;elle fait pousser.</translation>
    </message>
    <message>
        <source>Forest: maximum depth</source>
        <translation>Forêt : profondeur maximale</translation>
    </message>
    <message>
        <source>Random forest: the deepest a branch of each tree grows.</source>
        <translation>Forêt aléatoire : la profondeur maximale qu&apos;atteint une branche de chaque arbre.</translation>
    </message>
    <message>
        <source>Forest: minimum samples per node</source>
        <translation>Forêt : échantillons minimaux par nœud</translation>
    </message>
    <message>
        <source>Random forest: a node with fewer training samples is not split.</source>
        <translation>Forêt aléatoire : un nœud avec moins d&apos;échantillons d&apos;entraînement n&apos;est pas divisé.</translation>
    </message>
    <message>
        <source>Forest: bands per split</source>
        <translation>Forêt : bandes par division</translation>
    </message>
    <message>
        <source>Random forest: the bands drawn at random and tried at each split; 0 takes the square root of the band count.</source>
        <translation>Forêt aléatoire : les bandes tirées au hasard et essayées à chaque division ; 0 prend la racine carrée du nombre de bandes.</translation>
    </message>
    <message>
        <source>Forest: random seed</source>
        <translation>Forêt : graine aléatoire</translation>
    </message>
    <message>
        <source>Random forest: the seed of its random draws; the same seed gives the same forest.</source>
        <translation>Forêt aléatoire : la graine de ses tirages aléatoires ; la même graine donne la même forêt.</translation>
    </message>
    <message>
        <source>Rasters</source>
        <translation>Rasters</translation>
    </message>
    <message>
        <source>The rasters to classify; several are stacked band by band, in the order given, into one raster of all their bands.</source>
        <translation>Les rasters à classer ; s&apos;il y en a plusieurs, ils sont empilés bande par bande, dans l&apos;ordre donné, en un raster de toutes leurs bandes.</translation>
    </message>
    <message>
        <source>The model trained on the samples: one decision tree, or a random forest of trees each grown on its own draw of the samples.</source>
        <translation>Le modèle entraîné sur les échantillons : un arbre de décision, ou une forêt aléatoire d&apos;arbres dont chacun pousse sur son propre tirage des échantillons.</translation>
    </message>
    <message>
        <source>Discrete class labels (tree)</source>
        <translation>Étiquettes de classe discrètes (arbre)</translation>
    </message>
    <message>
        <source>Save the training points</source>
        <translation>Enregistrer les points d&apos;entraînement</translation>
    </message>
    <message>
        <source>Writes the training samples with their band values and class beside the output as NAME_train_points.shp.</source>
        <translation>Écrit les échantillons d&apos;entraînement, avec leurs valeurs de bande et leur classe, à côté de la sortie sous le nom NAME_train_points.shp.</translation>
    </message>
    <message>
        <source>Generalise the result</source>
        <translation>Généraliser le résultat</translation>
    </message>
    <message>
        <source>Kernel size</source>
        <translation>Taille du noyau</translation>
    </message>
    <message>
        <source>Validation presence layers</source>
        <translation>Couches de validation de présence</translation>
    </message>
    <message>
        <source>Validation absence layers</source>
        <translation>Couches de validation d&apos;absence</translation>
    </message>
    <message>
        <source>Layers the map is scored on in the accuracy report (NAME_report.json), never trained on.</source>
        <translation>Couches sur lesquelles la carte est évaluée dans le rapport d&apos;exactitude (NAME_report.json) ; jamais utilisées pour l&apos;entraînement.</translation>
    </message>
    <message>
        <source>Cross-validation folds</source>
        <translation>Plis de validation croisée</translation>
    </message>
    <message>
        <source>The folds of the cross-validation that estimates the accuracy, grouped by training feature; 0 for no estimate.</source>
        <translation>Les plis de la validation croisée qui estime l&apos;exactitude, groupés par entité d&apos;entraînement ; 0 pour aucune estimation.</translation>
    </message>
    <message>
        <source>The one-band 8-bit GeoTIFF of the predictions; the other files go beside it under its base name.</source>
        <translation>Le GeoTIFF 8 bits à une bande des prédictions ; les autres fichiers sont écrits à côté sous son nom de base.</translation>
    </message>
    <message>
        <source>classification,decision tree,random forest,presence,absence,train,supervised,land cover,class field,classes</source>
        <translation>classification,arbre de décision,forêt aléatoire,présence,absence,entraîner,supervisée,occupation du sol,champ de classe,classes</translation>
    </message>
    <message>
        <source>Vector layers marking where the class is present: every band value under their points, lines and polygons is a training sample of class 1. Leave empty for a run from layers with a class field.</source>
        <translation>Couches vecteur qui marquent où la classe est présente : chaque valeur de bande sous leurs points, lignes et polygones est un échantillon d&apos;entraînement de la classe 1. Laissez vide pour une exécution à partir de couches avec un champ de classe.</translation>
    </message>
    <message>
        <source>Vector layers marking where the class is absent: every band value under their points, lines and polygons is a training sample of class 0. Leave empty for a run from layers with a class field.</source>
        <translation>Couches vecteur qui marquent où la classe est absente : chaque valeur de bande sous leurs points, lignes et polygones est un échantillon d&apos;entraînement de la classe 0. Laissez vide pour une exécution à partir de couches avec un champ de classe.</translation>
    </message>
    <message>
        <source>Training layers (class field)</source>
        <translation>Couches d&apos;entraînement (champ de classe)</translation>
    </message>
    <message>
        <source>Instead of presence and absence layers: vector layers whose features each hold their class in the class field, for a map of all their classes.</source>
        <translation>Au lieu de couches de présence et d&apos;absence : des couches vecteur dont chaque entité contient sa classe dans le champ de classe, pour une carte de toutes leurs classes.</translation>
    </message>
    <message>
        <source>Class field</source>
        <translation>Champ de classe</translation>
    </message>
    <message>
        <source>The field of the training layers holding each feature&apos;s class: whole numbers 0 to 254, kept as the class codes, or text names, coded 1, 2, ... in sorted order.</source>
        <translation>Le champ des couches d&apos;entraînement qui contient la classe de chaque entité : des nombres entiers de 0 à 254, gardés comme codes de classe, ou des noms en texte, codés 1, 2, ... dans l&apos;ordre de tri.</translation>
    </message>
    <message>
        <source>Decision tree: the leaves hold classes (checked) or the share of presence samples (a regression tree, for presence and absence runs only).</source>
        <translation>Arbre de décision : les feuilles contiennent des classes (coché) ou la part d&apos;échantillons de présence (un arbre de régression, pour les exécutions de présence et d&apos;absence seulement).</translation>
    </message>
    <message>
        <source>Also writes NAME_smooth.tif, the result median-filtered (a map of classes: majority-filtered) with the kernel size below.</source>
        <translation>Écrit aussi NAME_smooth.tif, le résultat passé au filtre médian (pour une carte de classes : au filtre majoritaire) avec la taille de noyau ci-dessous.</translation>
    </message>
    <message>
        <source>The width in pixels of the median (or majority) filter of the generalisation.</source>
        <translation>La largeur en pixels du filtre médian (ou majoritaire) de la généralisation.</translation>
    </message>
    <message>
        <source>Validation layers (class field)</source>
        <translation>Couches de validation (champ de classe)</translation>
    </message>
    <message>
        <source>Layers with a class field the map of a run from a class field is scored on in the accuracy report, never trained on.</source>
        <translation>Couches avec un champ de classe sur lesquelles la carte d&apos;une exécution à partir d&apos;un champ de classe est évaluée dans le rapport d&apos;exactitude ; jamais utilisées pour l&apos;entraînement.</translation>
    </message>
    <message>
        <source>Validation class field</source>
        <translation>Champ de classe de validation</translation>
    </message>
    <message>
        <source>The field of the validation layers holding each feature&apos;s class; empty: the training layers&apos; class field.</source>
        <translation>Le champ des couches de validation qui contient la classe de chaque entité ; vide : le champ de classe des couches d&apos;entraînement.</translation>
    </message>
    <message>
        <source>Balance the classes</source>
        <translation>Équilibrer les classes</translation>
    </message>
    <message>
        <source>Trains on an equal number of samples of every class: an even random subset of the larger classes, drawn with the seed.</source>
        <translation>Entraîne sur un nombre égal d&apos;échantillons de chaque classe : un sous-ensemble aléatoire uniforme des classes plus grandes, tiré avec la graine.</translation>
    </message>
    <message>
        <source>Also writes NAME_probability.tif: per pixel the percentage of the forest&apos;s trees voting presence, or of presence among the training samples in the tree&apos;s leaf (0-100; 255 where the map has no value); for a map of classes one band per class, named after it.</source>
        <translation>Écrit aussi NAME_probability.tif : pour chaque pixel, le pourcentage des arbres de la forêt qui votent pour la présence, ou de présence parmi les échantillons d&apos;entraînement de la feuille de l&apos;arbre (0-100 ; 255 là où la carte n&apos;a pas de valeur) ; pour une carte de classes, une bande par classe, nommée d&apos;après elle.</translation>
    </message>
    <message>
        <source>Map style (NAME.qml)</source>
        <translation>Style de la carte (NAME.qml)</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Classified %1 into %2 classes from their samples: %3.</source>
        <translation>%1 a été classé en %2 classes à partir de leurs échantillons : %3.</translation>
    </message>
    <message>
        <source>Trains a decision tree or a random forest on band values under vector layers and predicts every pixel into a one-band 8-bit GeoTIFF with the input&apos;s grid. Several rasters are stacked band by band first.

Two kinds of run. From presence and absence layers: the band values under the presence layers are samples of class 1, those under the absence layers of class 0, and the map answers that one question. From training layers with a class field (&quot;Training layers (class field)&quot; and &quot;Class field&quot;, with no presence or absence layer): each feature&apos;s class is its value of the field, whole numbers 0 to 254 kept as the class codes or text names coded 1, 2, ... in sorted order; features without a class are skipped and counted in the report. The map then holds the class codes (255 where there is no data) with a colour table and the classes&apos; names, and NAME.qml beside it gives QGIS the same look. Its validation layers take a class field too (&quot;Validation class field&quot;, else the training&apos;s), and &quot;Balance the classes&quot; trains on as many samples of each class.

Beside the output NAME.tif it writes, as the Arbolux dialog does: NAME_tree.yaml (decision tree runs) or NAME_forest.yaml (random forest runs), removing the other kind&apos;s model an earlier run left there; NAME_report.json, the accuracy report (cross-validation folds and validation layers), with its tables NAME_confusion.csv and NAME_accuracy.csv and its page NAME_report.html (the Results Viewer opens it); NAME_train_points.shp (&quot;Save the training points&quot;), NAME_smooth.tif (&quot;Generalise the result&quot;: the median of a presence and absence map, the majority of a map of classes) and NAME_probability.tif (&quot;Presence probability&quot;: one band of presence, or one band per class). The files are put in place only when the whole run succeeds; a failed or cancelled run leaves earlier files as they were.

A run is refused before any raster is read when a layer is given on both sides or twice, or as training and validation layer with a class field; and before training when more than half of a class&apos;s samples lie on pixels sampled for another class.

The model parameters are among the advanced parameters; each parameter&apos;s tooltip says what it does.</source>
        <translation>Entraîne un arbre de décision ou une forêt aléatoire sur les valeurs de bande sous des couches vecteur et prédit chaque pixel dans un GeoTIFF 8 bits à une bande sur la grille de l&apos;entrée. Plusieurs rasters sont d&apos;abord empilés bande par bande.

Deux types d&apos;exécution. À partir de couches de présence et d&apos;absence : les valeurs de bande sous les couches de présence sont des échantillons de la classe 1, celles sous les couches d&apos;absence de la classe 0, et la carte répond à cette seule question. À partir de couches d&apos;entraînement avec un champ de classe (« Couches d&apos;entraînement (champ de classe) » et « Champ de classe », sans couche de présence ni d&apos;absence) : la classe de chaque entité est sa valeur du champ, des nombres entiers de 0 à 254 gardés comme codes de classe ou des noms en texte codés 1, 2, ... dans l&apos;ordre de tri ; les entités sans classe sont ignorées et comptées dans le rapport. La carte contient alors les codes de classe (255 là où il n&apos;y a pas de données) avec une table de couleurs et les noms des classes, et NAME.qml à côté lui donne le même aspect dans QGIS. Ses couches de validation prennent aussi un champ de classe (« Champ de classe de validation », sinon celui de l&apos;entraînement), et « Équilibrer les classes » entraîne sur autant d&apos;échantillons de chaque classe.

À côté de la sortie NAME.tif, il écrit, comme la boîte de dialogue d&apos;Arbolux : NAME_tree.yaml (exécutions avec un arbre de décision) ou NAME_forest.yaml (exécutions avec une forêt aléatoire), en supprimant le modèle de l&apos;autre type qu&apos;une exécution précédente y a laissé ; NAME_report.json, le rapport d&apos;exactitude (plis de validation croisée et couches de validation), avec ses tableaux NAME_confusion.csv et NAME_accuracy.csv et sa page NAME_report.html (la Visionneuse de résultats l&apos;ouvre) ; NAME_train_points.shp (« Enregistrer les points d&apos;entraînement »), NAME_smooth.tif (« Généraliser le résultat » : la médiane d&apos;une carte de présence et d&apos;absence, la majorité d&apos;une carte de classes) et NAME_probability.tif (« Probabilité de présence » : une bande de présence, ou une bande par classe). Les fichiers ne sont mis en place que lorsque toute l&apos;exécution réussit ; une exécution échouée ou annulée laisse les fichiers précédents tels quels.

Une exécution est refusée avant toute lecture de raster lorsqu&apos;une couche est donnée des deux côtés ou deux fois, ou à la fois comme couche d&apos;entraînement et de validation avec un champ de classe ; et avant l&apos;entraînement lorsque plus de la moitié des échantillons d&apos;une classe se trouvent sur des pixels échantillonnés pour une autre classe.

Les paramètres du modèle font partie des paramètres avancés ; l&apos;infobulle de chaque paramètre indique ce qu&apos;il fait.</translation>
    </message>
    <message>
        <source>Accuracy report page (NAME_report.html)</source>
        <translation>Page du rapport d&apos;exactitude (NAME_report.html)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 or more</source>
        <translation>%1 ou plus</translation>
    </message>
    <message>
        <source>odd, %1</source>
        <translation>impair, %1</translation>
    </message>
    <message>
        <source>0 or %1</source>
        <translation>0 ou %1</translation>
    </message>
    <message>
        <source>Raster to classify; repeat it to stack the bands of several rasters.</source>
        <translation>Raster à classer ; à répéter pour empiler les bandes de plusieurs rasters.</translation>
    </message>
    <message>
        <source>Vector layer marking presence (class 1): a file, or PATH|layername=NAME; repeatable.</source>
        <translation>Couche vecteur marquant la présence (classe 1) : un fichier, ou PATH|layername=NAME ; répétable.</translation>
    </message>
    <message>
        <source>Vector layer marking absence (class 0): a file, or PATH|layername=NAME; repeatable.</source>
        <translation>Couche vecteur marquant l&apos;absence (classe 0) : un fichier, ou PATH|layername=NAME ; répétable.</translation>
    </message>
    <message>
        <source>Vector layer whose features (points, lines or polygons) hold their class in --class-field: a file, or PATH|layername=NAME; repeatable. The map then holds all their classes instead of presence and absence.</source>
        <translation>Couche vecteur dont les entités (points, lignes ou polygones) contiennent leur classe dans --class-field : un fichier, ou PATH|layername=NAME ; répétable. La carte contient alors toutes leurs classes au lieu de présence et d&apos;absence.</translation>
    </message>
    <message>
        <source>The field of the --training layers holding each feature&apos;s class: whole numbers 0..254, kept as the map&apos;s codes, or text names, numbered 1..K in the order of their Unicode code points. Features whose class is empty are left out and counted in the report.</source>
        <translation>Le champ des couches --training qui contient la classe de chaque entité : des nombres entiers 0..254, gardés comme codes de la carte, ou des noms en texte, numérotés 1..K dans l&apos;ordre de leurs points de code Unicode. Les entités dont la classe est vide sont écartées et comptées dans le rapport.</translation>
    </message>
    <message>
        <source>Output GeoTIFF (&quot;.tif&quot; is appended when missing).</source>
        <translation>GeoTIFF de sortie (« .tif » est ajouté s&apos;il manque).</translation>
    </message>
    <message>
        <source>dtree (decision tree, the default) or rtrees (random forest).</source>
        <translation>dtree (arbre de décision, par défaut) ou rtrees (forêt aléatoire).</translation>
    </message>
    <message>
        <source>Decision tree: output values are discrete class labels (the default).</source>
        <translation>Arbre de décision : les valeurs de sortie sont des étiquettes de classe discrètes (par défaut).</translation>
    </message>
    <message>
        <source>Decision tree: treat band values and output as continuous (regression).</source>
        <translation>Arbre de décision : traiter les valeurs de bande et la sortie comme continues (régression).</translation>
    </message>
    <message>
        <source>Maximum depth of the tree, or of each tree of the forest (%1; default %2 for the tree, %3 for the forest).</source>
        <translation>Profondeur maximale de l&apos;arbre, ou de chaque arbre de la forêt (%1 ; par défaut %2 pour l&apos;arbre, %3 pour la forêt).</translation>
    </message>
    <message>
        <source>A node with fewer training samples is not split (%1; default %2 for the tree, %3 for the forest).</source>
        <translation>Un nœud avec moins d&apos;échantillons d&apos;entraînement n&apos;est pas divisé (%1 ; par défaut %2 pour l&apos;arbre, %3 pour la forêt).</translation>
    </message>
    <message>
        <source>Random forest: the number of trees it grows (%1; default %2).</source>
        <translation>Forêt aléatoire : le nombre d&apos;arbres qu&apos;elle fait pousser (%1 ; par défaut %2).</translation>
    </message>
    <message>
        <source>Random forest: the bands tried at each split (%1, at most the band count; default %2, the square root of the band count).</source>
        <translation>Forêt aléatoire : les bandes essayées à chaque division (%1, au plus le nombre de bandes ; par défaut %2, la racine carrée du nombre de bandes).</translation>
    </message>
    <message>
        <source>Random forest: the seed of its random draws; the same seed gives the same forest (%1; default %2).</source>
        <translation>Forêt aléatoire : la graine de ses tirages aléatoires ; la même graine donne la même forêt (%1 ; par défaut %2).</translation>
    </message>
    <message>
        <source>Apply this tree or forest file that an earlier run saved (NAME_tree.yaml, NAME_forest.yaml) instead of training a model: --presence and --absence are not needed. The raster must have the bands, in the same order, of the one the model was trained on.</source>
        <translation>Appliquer ce fichier d&apos;arbre ou de forêt qu&apos;une exécution précédente a enregistré (NAME_tree.yaml, NAME_forest.yaml) au lieu d&apos;entraîner un modèle : --presence et --absence ne sont pas nécessaires. Le raster doit avoir les bandes, dans le même ordre, de celui sur lequel le modèle a été entraîné.</translation>
    </message>
    <message>
        <source>Also write &quot;_smooth.tif&quot;, the result generalised with a K x K median filter (K %1).</source>
        <translation>Écrire aussi « _smooth.tif », le résultat généralisé par un filtre médian de K x K (K %1).</translation>
    </message>
    <message>
        <source>Classify (and smooth) only this window of the raster: column and row of its top-left pixel, its width and height. The output is georeferenced to the window; windows put together give the whole raster&apos;s files.</source>
        <translation>Classer (et lisser) seulement cette fenêtre du raster : colonne et ligne de son pixel en haut à gauche, sa largeur et sa hauteur. La sortie est géoréférencée sur la fenêtre ; les fenêtres assemblées donnent les fichiers du raster entier.</translation>
    </message>
    <message>
        <source>Save the training points as &quot;_train_points.shp&quot;.</source>
        <translation>Enregistrer les points d&apos;entraînement sous « _train_points.shp ».</translation>
    </message>
    <message>
        <source>Estimate the accuracy by K-fold cross-validation grouped by training feature (%1; default %2; 0 for no estimate).</source>
        <translation>Estimer l&apos;exactitude par validation croisée à K plis groupée par entité d&apos;entraînement (%1 ; par défaut %2 ; 0 pour aucune estimation).</translation>
    </message>
    <message>
        <source>Vector layer of presence the map is scored on, never trained on; repeatable.</source>
        <translation>Couche vecteur de présence sur laquelle la carte est évaluée, jamais utilisée pour l&apos;entraînement ; répétable.</translation>
    </message>
    <message>
        <source>Vector layer of absence the map is scored on, never trained on; repeatable.</source>
        <translation>Couche vecteur d&apos;absence sur laquelle la carte est évaluée, jamais utilisée pour l&apos;entraînement ; répétable.</translation>
    </message>
    <message>
        <source>Vector layer with a class field the map of a --training run is scored on, never trained on; repeatable.</source>
        <translation>Couche vecteur avec un champ de classe sur laquelle la carte d&apos;une exécution --training est évaluée, jamais utilisée pour l&apos;entraînement ; répétable.</translation>
    </message>
    <message>
        <source>The class field of the --validate layers (default: the --class-field).</source>
        <translation>Le champ de classe des couches --validate (par défaut : celui de --class-field).</translation>
    </message>
    <message>
        <source>Train on an equal number of samples of every class: as many as the smallest class has (at most --max-samples), an even random subset of the larger classes drawn with the run&apos;s seed (--seed, or its default).</source>
        <translation>Entraîner sur un nombre égal d&apos;échantillons de chaque classe : autant qu&apos;en a la plus petite classe (au plus --max-samples), un sous-ensemble aléatoire uniforme des classes plus grandes tiré avec la graine de l&apos;exécution (--seed, ou sa valeur par défaut).</translation>
    </message>
    <message>
        <source>Also write &quot;_probability.tif&quot;: per pixel the percentage of the forest&apos;s trees voting presence, or of presence among the training samples in the tree&apos;s leaf (0-100; 255 where the map has no value).</source>
        <translation>Écrire aussi « _probability.tif » : pour chaque pixel, le pourcentage des arbres de la forêt qui votent pour la présence, ou de présence parmi les échantillons d&apos;entraînement de la feuille de l&apos;arbre (0-100 ; 255 là où la carte n&apos;a pas de valeur).</translation>
    </message>
    <message>
        <source>Only train the model and save it at the output&apos;s name (NAME_tree.yaml or NAME_forest.yaml, with NAME_report.json), without classifying the raster; --model then applies it, for example to every tile of a large mosaic.</source>
        <translation>Seulement entraîner le modèle et l&apos;enregistrer sous le nom de la sortie (NAME_tree.yaml ou NAME_forest.yaml, avec NAME_report.json), sans classer le raster ; --model l&apos;applique ensuite, par exemple à chaque tuile d&apos;une grande mosaïque.</translation>
    </message>
    <message>
        <source>No-data value for input bands that have none (such pixels are not sampled and get 255 in the map); &quot;none&quot; ignores the %1 setting.</source>
        <translation>Valeur sans données des bandes d&apos;entrée qui n&apos;en ont pas (ces pixels ne sont pas échantillonnés et reçoivent 255 dans la carte) ; « none » ignore le paramètre %1.</translation>
    </message>
    <message>
        <source>Most training samples per class (default %1, or the %2 setting); a class with more is trained on an even random subset, the same on every run. 0: no limit.</source>
        <translation>Nombre maximal d&apos;échantillons d&apos;entraînement par classe (par défaut %1, ou le paramètre %2) ; une classe qui en a plus est entraînée sur un sous-ensemble aléatoire uniforme, le même à chaque exécution. 0 : pas de limite.</translation>
    </message>
    <message>
        <source>Print no progress and no summary.</source>
        <translation>N&apos;afficher ni progression ni résumé.</translation>
    </message>
    <message>
        <source>Also print the run&apos;s diagnostic lines.</source>
        <translation>Afficher aussi les lignes de diagnostic de l&apos;exécution.</translation>
    </message>
    <message>
        <source>Classifies rasters with a decision tree or a random forest trained on presence and absence layers, or on layers whose features hold their class in a field, and writes a one-band 8-bit GeoTIFF of the predictions.</source>
        <translation>Classe des rasters avec un arbre de décision ou une forêt aléatoire entraînés sur des couches de présence et d&apos;absence, ou sur des couches dont les entités contiennent leur classe dans un champ, et écrit un GeoTIFF 8 bits à une bande des prédictions.</translation>
    </message>
    <message>
        <source>--window takes four whole numbers: XOFF YOFF (%1 or more) XSIZE YSIZE (%2 or more).</source>
        <translation>--window prend quatre nombres entiers : XOFF YOFF (%1 ou plus) XSIZE YSIZE (%2 ou plus).</translation>
    </message>
    <message>
        <source>--training takes layers with a class field and %1 presence or absence layers: a run is trained from one kind. Leave out %1, or --training.</source>
        <translation>--training prend des couches avec un champ de classe et %1 des couches de présence ou d&apos;absence : une exécution est entraînée à partir d&apos;un seul type. Retirez %1, ou --training.</translation>
    </message>
    <message>
        <source>--training needs --class-field NAME, the field that holds each feature&apos;s class.</source>
        <translation>--training a besoin de --class-field NAME, le champ qui contient la classe de chaque entité.</translation>
    </message>
    <message>
        <source>--no-discrete trains a regression tree, and a run from --training layers trains a classifier of their classes: leave out --no-discrete.</source>
        <translation>--no-discrete entraîne un arbre de régression, et une exécution à partir de couches --training entraîne un classifieur de leurs classes : retirez --no-discrete.</translation>
    </message>
    <message>
        <source>%1 scores a presence and absence run: score a run from --training layers with --validate PATH.</source>
        <translation>%1 évalue une exécution de présence et d&apos;absence : évaluez une exécution à partir de couches --training avec --validate PATH.</translation>
    </message>
    <message>
        <source>--class-field names the class field of the --training layers: add --training PATH, or leave out --class-field.</source>
        <translation>--class-field nomme le champ de classe des couches --training : ajoutez --training PATH, ou retirez --class-field.</translation>
    </message>
    <message>
        <source>--validate takes layers with a class field, which score a run from --training layers: score a presence and absence run with --validate-presence and --validate-absence.</source>
        <translation>--validate prend des couches avec un champ de classe, qui évaluent une exécution à partir de couches --training : évaluez une exécution de présence et d&apos;absence avec --validate-presence et --validate-absence.</translation>
    </message>
    <message>
        <source>--validate-class-field names the class field of the --validate layers: add --validate PATH, or leave out --validate-class-field.</source>
        <translation>--validate-class-field nomme le champ de classe des couches --validate : ajoutez --validate PATH, ou retirez --validate-class-field.</translation>
    </message>
    <message>
        <source>%1 takes the name of a field.</source>
        <translation>%1 prend le nom d&apos;un champ.</translation>
    </message>
    <message>
        <source>No raster given: use --raster PATH.</source>
        <translation>Aucun raster donné : utilisez --raster PATH.</translation>
    </message>
    <message>
        <source>No output file given: use --output PATH.</source>
        <translation>Aucun fichier de sortie donné : utilisez --output PATH.</translation>
    </message>
    <message>
        <source>--output %1 names a folder: give the output file&apos;s name, such as %2.</source>
        <translation>--output %1 nomme un dossier : donnez le nom du fichier de sortie, comme %2.</translation>
    </message>
    <message>
        <source>--train-only writes no classified raster: leave out %1.</source>
        <translation>--train-only n&apos;écrit aucun raster classé : retirez %1.</translation>
    </message>
    <message>
        <source>--model takes the path of a tree or forest file.</source>
        <translation>--model prend le chemin d&apos;un fichier d&apos;arbre ou de forêt.</translation>
    </message>
    <message>
        <source>%1 is for training a model, and --model applies a saved one: leave out %1.</source>
        <translation>%1 sert à entraîner un modèle, et --model en applique un enregistré : retirez %1.</translation>
    </message>
    <message>
        <source>Presense or absence layer(s) are not specified: use --presence PATH and --absence PATH.</source>
        <translation>Les couches de présence ou d&apos;absence ne sont pas indiquées : utilisez --presence PATH et --absence PATH.</translation>
    </message>
    <message>
        <source>Unknown algorithm &quot;%1&quot;: use dtree or rtrees.</source>
        <translation>Algorithme inconnu « %1 » : utilisez dtree ou rtrees.</translation>
    </message>
    <message>
        <source>--discrete and --no-discrete exclude each other.</source>
        <translation>--discrete et --no-discrete s&apos;excluent mutuellement.</translation>
    </message>
    <message>
        <source>%1 is a parameter of the random forest: add --algorithm rtrees, or leave out %1.</source>
        <translation>%1 est un paramètre de la forêt aléatoire : ajoutez --algorithm rtrees, ou retirez %1.</translation>
    </message>
    <message>
        <source>%1 takes a whole number, not &quot;%2&quot;.</source>
        <translation>%1 prend un nombre entier, pas « %2 ».</translation>
    </message>
    <message>
        <source>--window takes one --raster. Stack the rasters into one first (for example with gdalbuildvrt -separate).</source>
        <translation>--window prend un seul --raster. Empilez d&apos;abord les rasters en un seul (par exemple avec gdalbuildvrt -separate).</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>The no-data value &quot;%1&quot; is not a number: use --nodata V with a number, or --nodata none.</source>
        <translation>La valeur sans données « %1 » n&apos;est pas un nombre : utilisez --nodata V avec un nombre, ou --nodata none.</translation>
    </message>
    <message>
        <source> with `--algorithm rtrees`</source>
        <translation> avec `--algorithm rtrees`</translation>
    </message>
</context>
<context>
    <name>FoldSpinBox</name>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
</context>
<context>
    <name>LayerSelectorDialogBase</name>
    <message>
        <source>Select layers</source>
        <translation>Choisir des couches</translation>
    </message>
    <message>
        <source>&lt;p&gt;The project&apos;s vector layers. Select the ones to sample for this side (Ctrl+click or Shift+click for several) and press OK; their files are only read.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Les couches vecteur du projet. Sélectionnez celles à échantillonner pour ce côté (Ctrl+clic ou Maj+clic pour plusieurs) et appuyez sur OK ; leurs fichiers sont seulement lus.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Géométrie</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cannot open %1 for writing: %2</source>
        <translation>Impossible d&apos;ouvrir %1 en écriture : %2</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2</source>
        <translation>L&apos;écriture de %1 a échoué : %2</translation>
    </message>
    <message>
        <source>The model file %1 cannot be used: %2</source>
        <translation>Le fichier de modèle %1 n&apos;est pas utilisable : %2</translation>
    </message>
    <message>
        <source>it is not a tree or forest file written by Arbolux.</source>
        <translation>ce n&apos;est pas un fichier d&apos;arbre ou de forêt écrit par Arbolux.</translation>
    </message>
    <message>
        <source>it does not exist.</source>
        <translation>il n&apos;existe pas.</translation>
    </message>
    <message>
        <source>it is not a file.</source>
        <translation>ce n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>its last line, which Arbolux writes to tell a complete file, is missing: the file is truncated, or it was not written by this version of Arbolux. Train the model again.</source>
        <translation>sa dernière ligne, qu&apos;Arbolux écrit pour reconnaître un fichier complet, manque : le fichier est tronqué, ou il n&apos;a pas été écrit par cette version d&apos;Arbolux. Entraînez à nouveau le modèle.</translation>
    </message>
    <message>
        <source>it was changed or damaged after Arbolux wrote it (its check line does not match its content). Train the model again.</source>
        <translation>il a été modifié ou endommagé après qu&apos;Arbolux l&apos;a écrit (sa ligne de contrôle ne correspond pas à son contenu). Entraînez à nouveau le modèle.</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>il ne peut pas être lu (%1).</translation>
    </message>
    <message>
        <source>it holds no trained model.</source>
        <translation>il ne contient aucun modèle entraîné.</translation>
    </message>
    <message>
        <source>Arbolux</source>
        <translation>Arbolux</translation>
    </message>
    <message>
        <source>Raster classification using decision tree</source>
        <translation>Classification de rasters par arbre de décision</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Vector layer %1 does not exist.</source>
        <translation>La couche vecteur %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 holds several layers (%2). Name the one to use: &quot;%1|layername=%3&quot;.</source>
        <translation>%1 contient plusieurs couches (%2). Nommez celle à utiliser : « %1|layername=%3 ».</translation>
    </message>
    <message>
        <source>Cannot open %1 as a vector layer.</source>
        <translation>Impossible d&apos;ouvrir %1 comme couche vecteur.</translation>
    </message>
    <message>
        <source>Layer %1 has no geometry, so it cannot mark presence or absence.</source>
        <translation>La couche %1 n&apos;a pas de géométrie : elle ne peut donc marquer ni présence ni absence.</translation>
    </message>
    <message>
        <source>Trained %1 in %2 s from %3 presence and %4 absence samples.</source>
        <translation>%1 entraîné en %2 s à partir de %3 échantillons de présence et %4 d&apos;absence.</translation>
    </message>
    <message>
        <source>Classified %1 in %2 s from %3 presence and %4 absence samples.</source>
        <translation>%1 classé en %2 s à partir de %3 échantillons de présence et %4 d&apos;absence.</translation>
    </message>
    <message>
        <source>Classified %1 in %2 s with the model %3.</source>
        <translation>%1 classé en %2 s avec le modèle %3.</translation>
    </message>
    <message>
        <source>%1 samples on pixels without data were left out.</source>
        <translation>%1 échantillons sur des pixels sans données ont été écartés.</translation>
    </message>
    <message>
        <source>%1 pixels have no data: 255 in the map, its no-data value.</source>
        <translation>%1 pixels n&apos;ont pas de données : 255 dans la carte, sa valeur sans données.</translation>
    </message>
    <message>
        <source>Raster %1 does not exist.</source>
        <translation>Le raster %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>its classes (the node &quot;%1&quot;) do not go with its model.</source>
        <translation>ses classes (le nœud « %1 ») ne correspondent pas à son modèle.</translation>
    </message>
    <message>
        <source>Layer %1 has no geometry, so it cannot mark where its classes are.</source>
        <translation>La couche %1 n&apos;a pas de géométrie : elle ne peut donc pas marquer où se trouvent ses classes.</translation>
    </message>
    <message>
        <source>Trained %1 in %2 s from %3 samples of %4 classes.</source>
        <translation>%1 entraîné en %2 s à partir de %3 échantillons de %4 classes.</translation>
    </message>
    <message>
        <source>Classified %1 in %2 s from %3 samples of %4 classes.</source>
        <translation>%1 classé en %2 s à partir de %3 échantillons de %4 classes.</translation>
    </message>
    <message>
        <source>it does not hold a model as Arbolux writes it (%1): it was changed after Arbolux wrote it. Train the model again.</source>
        <translation>il ne contient pas un modèle tel qu&apos;Arbolux l&apos;écrit (%1) : il a été modifié après qu&apos;Arbolux l&apos;a écrit. Entraînez à nouveau le modèle.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 holds the unknown entry &quot;%2&quot;</source>
        <translation>%1 contient l&apos;entrée inconnue « %2 »</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>« %1 » est manquant</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>« %1 » n&apos;est pas un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a finite number</source>
        <translation>« %1 » n&apos;est pas un nombre fini</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not list %2 values</source>
        <translation>« %1 » ne liste pas %2 valeurs</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a value that is not a whole number from %2 to %3</source>
        <translation>« %1 » contient une valeur qui n&apos;est pas un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a value that is not a finite number</source>
        <translation>« %1 » contient une valeur qui n&apos;est pas un nombre fini</translation>
    </message>
    <message>
        <source>the model is not a map of entries</source>
        <translation>le modèle n&apos;est pas une table d&apos;entrées</translation>
    </message>
    <message>
        <source>the model</source>
        <translation>le modèle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a map of entries</source>
        <translation>« %1 » n&apos;est pas une table d&apos;entrées</translation>
    </message>
    <message>
        <source>the tree</source>
        <translation>l&apos;arbre</translation>
    </message>
    <message>
        <source>&quot;trees&quot; does not list the %1 trees of &quot;ntrees&quot;</source>
        <translation>« trees » ne liste pas les %1 arbres de « ntrees »</translation>
    </message>
    <message>
        <source>tree %1</source>
        <translation>l&apos;arbre %1</translation>
    </message>
    <message>
        <source>%1 is not a map of entries</source>
        <translation>%1 n&apos;est pas une table d&apos;entrées</translation>
    </message>
    <message>
        <source>the response&apos;s type in &quot;var_type&quot; does not go with &quot;is_classifier&quot;</source>
        <translation>le type de la réponse dans « var_type » ne correspond pas à « is_classifier »</translation>
    </message>
    <message>
        <source>&quot;var_idx&quot; does not list the bands in order</source>
        <translation>« var_idx » ne liste pas les bandes dans l&apos;ordre</translation>
    </message>
    <message>
        <source>a regression has &quot;class_labels&quot;</source>
        <translation>une régression a des « class_labels »</translation>
    </message>
    <message>
        <source>&quot;class_labels&quot; does not list the classifier&apos;s classes</source>
        <translation>« class_labels » ne liste pas les classes du classifieur</translation>
    </message>
    <message>
        <source>&quot;class_labels&quot; do not ascend</source>
        <translation>les « class_labels » ne sont pas en ordre croissant</translation>
    </message>
    <message>
        <source>&quot;cat_ofs&quot; is missing</source>
        <translation>« cat_ofs » est manquant</translation>
    </message>
    <message>
        <source>&quot;cat_ofs&quot; gives band %1 categories that do not go with its type</source>
        <translation>« cat_ofs » donne à la bande %1 des catégories qui ne correspondent pas à son type</translation>
    </message>
    <message>
        <source>the categories of band %1 in &quot;cat_map&quot; do not ascend</source>
        <translation>les catégories de la bande %1 dans « cat_map » ne sont pas en ordre croissant</translation>
    </message>
    <message>
        <source>%1 has no node list</source>
        <translation>%1 n&apos;a pas de liste de nœuds</translation>
    </message>
    <message>
        <source>node %1 of %2</source>
        <translation>nœud %1 de %2</translation>
    </message>
    <message>
        <source>it comes after the tree&apos;s last leaf</source>
        <translation>il vient après la dernière feuille de l&apos;arbre</translation>
    </message>
    <message>
        <source>its depth is %1 where its place in the list gives %2</source>
        <translation>sa profondeur est %1 là où sa place dans la liste donne %2</translation>
    </message>
    <message>
        <source>it splits deeper than %1 levels</source>
        <translation>il se divise à plus de %1 niveaux de profondeur</translation>
    </message>
    <message>
        <source>%1 ends before every split has its two children (the list is cut short)</source>
        <translation>%1 se termine avant que chaque division ait ses deux enfants (la liste est tronquée)</translation>
    </message>
    <message>
        <source>it is not a map of entries</source>
        <translation>ce n&apos;est pas une table d&apos;entrées</translation>
    </message>
    <message>
        <source>it</source>
        <translation>il</translation>
    </message>
    <message>
        <source>its value is not the label of its class</source>
        <translation>sa valeur n&apos;est pas l&apos;étiquette de sa classe</translation>
    </message>
    <message>
        <source>it does not hold one split</source>
        <translation>il ne contient pas exactement une division</translation>
    </message>
    <message>
        <source>its split is not a map of entries</source>
        <translation>sa division n&apos;est pas une table d&apos;entrées</translation>
    </message>
    <message>
        <source>its split</source>
        <translation>sa division</translation>
    </message>
    <message>
        <source>its split does not hold one of &quot;%1&quot; and &quot;%2&quot;</source>
        <translation>sa division ne contient pas exactement une entrée parmi « %1 » et « %2 »</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not list categories of band %2</source>
        <translation>« %1 » ne liste pas des catégories de la bande %2</translation>
    </message>
    <message>
        <source>The layer file</source>
        <translation>Le fichier de couche</translation>
    </message>
    <message>
        <source>arbolux-classify: The report could not be written to standard output: %1. It is in %2.</source>
        <translation>arbolux-classify : le rapport n&apos;a pas pu être écrit sur la sortie standard : %1. Il se trouve dans %2.</translation>
    </message>
    <message>
        <source>The raster</source>
        <translation>Le raster</translation>
    </message>
</context>
<context>
    <name>RasterStyle</name>
    <message>
        <source>absence</source>
        <translation>absence</translation>
    </message>
    <message>
        <source>presence</source>
        <translation>présence</translation>
    </message>
</context>
<context>
    <name>RunNotice</name>
    <message>
        <source>classified %1 in %2 s</source>
        <translation>%1 classé en %2 s</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Shows the accuracy report of the run</source>
        <translation>Affiche le rapport d&apos;exactitude de l&apos;exécution</translation>
    </message>
    <message>
        <source>Arbolux accuracy report</source>
        <translation>Rapport d&apos;exactitude d&apos;Arbolux</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Ouvrir le rapport</translation>
    </message>
</context>
<context>
    <name>RunOptions</name>
    <message>
        <source>%1 must be a whole number of %2%3 or more.</source>
        <translation>%1 doit être un nombre entier de %2%3 ou plus.</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 doit être un nombre entier de %2 à %3.</translation>
    </message>
    <message>
        <source>%1 must be an odd number from %2 to %3.</source>
        <translation>%1 doit être un nombre impair de %2 à %3.</translation>
    </message>
    <message>
        <source>%1 must be 0%2 or from %3 to %4.</source>
        <translation>%1 doit valoir 0%2 ou être de %3 à %4.</translation>
    </message>
    <message>
        <source>%1 must be a number.</source>
        <translation>%1 doit être un nombre.</translation>
    </message>
    <message>
        <source>The value %1 for %2 is out of range: use %3 to %4. %5</source>
        <translation>La valeur %1 pour %2 est hors plage : utilisez %3 à %4. %5</translation>
    </message>
    <message>
        <source>The value %1 for %2 is out of range: use %3 to %4.</source>
        <translation>La valeur %1 pour %2 est hors plage : utilisez %3 à %4.</translation>
    </message>
    <message>
        <source>%1 must be 0%2 or from %3 to %4; %5 was given.</source>
        <translation>%1 doit valoir 0%2 ou être de %3 à %4 ; %5 a été donné.</translation>
    </message>
    <message>
        <source>tree: maximum depth</source>
        <translation>arbre : profondeur maximale</translation>
    </message>
    <message>
        <source>the decision tree&apos;s maximum depth</source>
        <translation>la profondeur maximale de l&apos;arbre de décision</translation>
    </message>
    <message>
        <source>tree: minimum samples per node (fewer are not split)</source>
        <translation>arbre : échantillons minimaux par nœud (en dessous, pas de division)</translation>
    </message>
    <message>
        <source>the decision tree&apos;s minimum samples per node</source>
        <translation>le nombre minimal d&apos;échantillons par nœud de l&apos;arbre de décision</translation>
    </message>
    <message>
        <source>forest: number of trees</source>
        <translation>forêt : nombre d&apos;arbres</translation>
    </message>
    <message>
        <source>the random forest&apos;s number of trees</source>
        <translation>le nombre d&apos;arbres de la forêt aléatoire</translation>
    </message>
    <message>
        <source>forest: maximum depth</source>
        <translation>forêt : profondeur maximale</translation>
    </message>
    <message>
        <source>the random forest&apos;s maximum depth</source>
        <translation>la profondeur maximale de la forêt aléatoire</translation>
    </message>
    <message>
        <source>forest: minimum samples per node</source>
        <translation>forêt : échantillons minimaux par nœud</translation>
    </message>
    <message>
        <source>the random forest&apos;s minimum samples per node</source>
        <translation>le nombre minimal d&apos;échantillons par nœud de la forêt aléatoire</translation>
    </message>
    <message>
        <source>forest: bands tried per split (0: square root of the band count)</source>
        <translation>forêt : bandes essayées par division (0 : racine carrée du nombre de bandes)</translation>
    </message>
    <message>
        <source>the random forest&apos;s variables per split</source>
        <translation>les variables par division de la forêt aléatoire</translation>
    </message>
    <message>
        <source>0 tries the square root of the band count.</source>
        <translation>0 essaie la racine carrée du nombre de bandes.</translation>
    </message>
    <message>
        <source>at most the band count</source>
        <translation>au plus le nombre de bandes</translation>
    </message>
    <message>
        <source>forest: seed of the random draws</source>
        <translation>forêt : graine des tirages aléatoires</translation>
    </message>
    <message>
        <source>the random forest&apos;s seed</source>
        <translation>la graine de la forêt aléatoire</translation>
    </message>
    <message>
        <source>generalisation: kernel size of the median filter</source>
        <translation>généralisation : taille du noyau du filtre médian</translation>
    </message>
    <message>
        <source>the kernel size</source>
        <translation>la taille du noyau</translation>
    </message>
    <message>
        <source>accuracy estimate: cross-validation folds</source>
        <translation>estimation de l&apos;exactitude : plis de validation croisée</translation>
    </message>
    <message>
        <source>the number of validation folds</source>
        <translation>le nombre de plis de validation</translation>
    </message>
    <message>
        <source>no accuracy estimate</source>
        <translation>aucune estimation de l&apos;exactitude</translation>
    </message>
    <message>
        <source>training: most samples per class (more are thinned to an even random subset)</source>
        <translation>entraînement : nombre maximal d&apos;échantillons par classe (au-delà, réduits à un sous-ensemble aléatoire uniforme)</translation>
    </message>
    <message>
        <source>the most samples per class</source>
        <translation>le nombre maximal d&apos;échantillons par classe</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>pas de limite</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>no-data value of input bands that have none</source>
        <translation>valeur sans données des bandes d&apos;entrée qui n&apos;en ont pas</translation>
    </message>
    <message>
        <source>the no-data value</source>
        <translation>la valeur sans données</translation>
    </message>
    <message>
        <source>none: the whole raster</source>
        <translation>aucune : le raster entier</translation>
    </message>
    <message>
        <source>window: column of its top-left pixel</source>
        <translation>fenêtre : colonne de son pixel en haut à gauche</translation>
    </message>
    <message>
        <source>the window&apos;s column</source>
        <translation>la colonne de la fenêtre</translation>
    </message>
    <message>
        <source>inside the raster</source>
        <translation>à l&apos;intérieur du raster</translation>
    </message>
    <message>
        <source>window: row of its top-left pixel</source>
        <translation>fenêtre : ligne de son pixel en haut à gauche</translation>
    </message>
    <message>
        <source>the window&apos;s row</source>
        <translation>la ligne de la fenêtre</translation>
    </message>
    <message>
        <source>window: width in pixels</source>
        <translation>fenêtre : largeur en pixels</translation>
    </message>
    <message>
        <source>the window&apos;s width</source>
        <translation>la largeur de la fenêtre</translation>
    </message>
    <message>
        <source>window: height in pixels</source>
        <translation>fenêtre : hauteur en pixels</translation>
    </message>
    <message>
        <source>the window&apos;s height</source>
        <translation>la hauteur de la fenêtre</translation>
    </message>
</context>
<context>
    <name>SmoothAlgorithm</name>
    <message>
        <source>Classified raster</source>
        <translation>Raster classé</translation>
    </message>
    <message>
        <source>Kernel size</source>
        <translation>Taille du noyau</translation>
    </message>
    <message>
        <source>Generalised raster</source>
        <translation>Raster généralisé</translation>
    </message>
    <message>
        <source>The generalised raster %1 would overwrite the classified raster it is made from. Choose another output file.</source>
        <translation>Le raster généralisé %1 écraserait le raster classé dont il est issu. Choisissez un autre fichier de sortie.</translation>
    </message>
    <message>
        <source>Cannot create the generalised raster %1: %2</source>
        <translation>Impossible de créer le raster généralisé %1 : %2</translation>
    </message>
    <message>
        <source>The generalisation was cancelled. No file was written.</source>
        <translation>La généralisation a été annulée. Aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The classified raster to generalise; its band 1 is read as 8-bit values.</source>
        <translation>Le raster classé à généraliser ; sa bande 1 est lue en valeurs 8 bits.</translation>
    </message>
    <message>
        <source>The width in pixels of the median filter of the generalisation.</source>
        <translation>La largeur en pixels du filtre médian de la généralisation.</translation>
    </message>
    <message>
        <source>The generalised one-band 8-bit GeoTIFF, on the grid of the classified raster.</source>
        <translation>Le GeoTIFF généralisé 8 bits à une bande, sur la grille du raster classé.</translation>
    </message>
    <message>
        <source>Generalise classification</source>
        <translation>Généraliser une classification</translation>
    </message>
    <message>
        <source>generalize,generalise,median,majority,smooth,filter,classification,land cover</source>
        <translation>généraliser,généralisation,médiane,majorité,lisser,filtre,classification,occupation du sol</translation>
    </message>
    <message>
        <source>Removes isolated pixels from a classified raster. A presence and absence map (no colour table) has every pixel replaced by the median of the k x k pixels around it; a map of classes (a colour table, such as the map of an Arbolux run from layers with a class field) by the class most frequent among them, a tie keeping the pixel&apos;s own class if it is among the most frequent, else the lowest code, and it keeps its colours and class names and gets a QGIS style file (.qml) beside it. Edges are repeated; pixels without data stay so and are not counted. Band 1 is read as 8-bit values; the result is a one-band 8-bit GeoTIFF on the same grid, the file an Arbolux run writes as NAME_smooth.tif.</source>
        <translation>Supprime les pixels isolés d&apos;un raster classé. Dans une carte de présence et d&apos;absence (sans table de couleurs), chaque pixel est remplacé par la médiane des k x k pixels qui l&apos;entourent ; dans une carte de classes (avec une table de couleurs, comme la carte d&apos;une exécution d&apos;Arbolux à partir de couches avec un champ de classe), par la classe la plus fréquente parmi eux, une égalité gardant la classe du pixel si elle est parmi les plus fréquentes, sinon le code le plus bas ; la carte garde ses couleurs et ses noms de classe et reçoit à côté un fichier de style QGIS (.qml). Les bords sont répétés ; les pixels sans données le restent et ne sont pas comptés. La bande 1 est lue en valeurs 8 bits ; le résultat est un GeoTIFF 8 bits à une bande sur la même grille, le fichier qu&apos;une exécution d&apos;Arbolux écrit sous le nom NAME_smooth.tif.</translation>
    </message>
    <message>
        <source>Cannot write the style file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier de style %1 : %2</translation>
    </message>
</context>
</TS>
