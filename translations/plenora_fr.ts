<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Bodies</name>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Sun:</source>
        <translation>Soleil&#xa0;:</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <source>Mercury:</source>
        <translation>Mercure&#xa0;:</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Vénus</translation>
    </message>
    <message>
        <source>Venus:</source>
        <translation>Vénus&#xa0;:</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>Earth:</source>
        <translation>Terre&#xa0;:</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Moon:</source>
        <translation>Lune&#xa0;:</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Mars:</source>
        <translation>Mars&#xa0;:</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Jupiter:</source>
        <translation>Jupiter&#xa0;:</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturne</translation>
    </message>
    <message>
        <source>Saturn:</source>
        <translation>Saturne&#xa0;:</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Uranus:</source>
        <translation>Uranus&#xa0;:</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptune</translation>
    </message>
    <message>
        <source>Neptune:</source>
        <translation>Neptune&#xa0;:</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluton</translation>
    </message>
    <message>
        <source>Pluto:</source>
        <translation>Pluton&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre à virgule flottante valide.</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division par zéro en virgule flottante.</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valide.</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité en virgule flottante.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1.</translation>
    </message>
    <message>
        <source>Lock %1: %2.</source>
        <translation>Verrouiller %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Create %1: %2.</source>
        <translation>Créer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Open for writing %1: %2.</source>
        <translation>Ouvrir %1 en écriture&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Read the attributes of %1: %2.</source>
        <translation>Lire les attributs de %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Set the permissions of %1: %2.</source>
        <translation>Définir les droits de %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Read %1: %2.</source>
        <translation>Lire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Write %1: %2.</source>
        <translation>Écrire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Flush %1: %2.</source>
        <translation>Écrire %1 sur le disque&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Create a new file beside %1: %2.</source>
        <translation>Créer un nouveau fichier à côté de %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Move the new file over %1: %2.</source>
        <translation>Déplacer le nouveau fichier sur %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Complete an interrupted save of %1: %2.</source>
        <translation>Terminer un enregistrement interrompu de %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Reserve room in place for %1: %2.</source>
        <translation>Réserver de l’espace pour réécrire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Write in place %1: %2.</source>
        <translation>Réécrire %1 sur place&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Make or open the folder %1: %2.</source>
        <translation>Créer ou ouvrir le dossier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Open the folder %1: %2.</source>
        <translation>Ouvrir le dossier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Follow the links from %1: %2.</source>
        <translation>Suivre les liens depuis %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Another save of this file is in progress.</source>
        <translation>Un autre enregistrement de ce fichier est en cours.</translation>
    </message>
</context>
<context>
    <name>LoadedFunctions</name>
    <message>
        <source>Plenora: the font configuration&apos;s function %1 is missing; the layout&apos;s faces serve.</source>
        <translation>Plenora : la fonction %1 de la configuration des polices est absente ; les polices de la mise en page sont utilisées.</translation>
    </message>
    <message>
        <source>Plenora: the X server&apos;s function %1 is missing; the window draws the drag outline itself.</source>
        <translation>Plenora : la fonction %1 du serveur X est absente ; la fenêtre dessine elle-même le contour de déplacement.</translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <source>%1 (%2)</source>
        <comment>a button&apos;s tooltip: what it does, then its keys</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>%1 is not set</source>
        <translation>%1 n’est pas définie</translation>
    </message>
    <message>
        <source>%1 does not answer</source>
        <translation>%1 ne répond pas</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <source>Plenora needs an X11 or Wayland display and found none (%1, %2, %3).</source>
        <translation>Plenora a besoin d’un affichage X11 ou Wayland et n’en a trouvé aucun (%1, %2, %3).</translation>
    </message>
    <message>
        <source>Plenora cannot start: the display of %1 does not answer.</source>
        <translation>Plenora ne peut pas démarrer&#xa0;: l’affichage de %1 ne répond pas.</translation>
    </message>
    <message>
        <source>Plenora cannot start on %1: %2.</source>
        <translation>Plenora ne peut pas démarrer sur %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>the Qt platform &quot;%1&quot; (%2)</source>
        <translation>la plateforme Qt «&#xa0;%1&#xa0;» (%2)</translation>
    </message>
    <message>
        <source>the Qt platform that %1 names (%2, %3)</source>
        <translation>la plateforme Qt que désigne %1 (%2, %3)</translation>
    </message>
</context>
<context>
    <name>plenora::AboutPanel</name>
    <message>
        <source>About Plenora</source>
        <translation>À propos de Plenora</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Gratuit</translation>
    </message>
    <message>
        <source>Image and Relative Weights courtesy of NASA</source>
        <translation>Image et poids relatifs avec l’aimable autorisation de la NASA</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page</source>
        <translation>Ouvre le site web de l’éditeur</translation>
    </message>
    <message>
        <source>Software Studio</source>
        <translation>Studio logiciel</translation>
    </message>
    <message>
        <source>Copyright © Kestrova.
All rights reserved.</source>
        <translation>Copyright © Kestrova.
Tous droits réservés.</translation>
    </message>
    <message>
        <source>%1 %2. %3. %4 %5.</source>
        <comment>spoken: the maker, the studio, freeware, the copyright (ending in its own full stop), the credits</comment>
        <translation>%2 %1. %3. %4 %5.</translation>
    </message>
</context>
<context>
    <name>plenora::AdjustPanel</name>
    <message>
        <source>Specify the relative weights for each solar system object.</source>
        <translation>Indiquez le poids relatif de chaque astre.</translation>
    </message>
    <message>
        <source>%1 relative weight</source>
        <translation>%1&#xa0;: poids relatif</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>rétablir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset the relative weights to their defaults</source>
        <translation>Rétablir les poids relatifs par défaut</translation>
    </message>
    <message>
        <source>Relative weights reset to the defaults</source>
        <translation>Poids relatifs rétablis aux valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>plenora::DiagonalSpinButton</name>
    <message>
        <source>Step up</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Diminuer</translation>
    </message>
    <message>
        <source>Raises the weight by one step</source>
        <translation>Augmente le poids d’un cran</translation>
    </message>
    <message>
        <source>Lowers the weight by one step</source>
        <translation>Diminue le poids d’un cran</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Upper left half steps up, lower right half steps down</source>
        <translation>La moitié en haut à gauche augmente, la moitié en bas à droite diminue</translation>
    </message>
</context>
<context>
    <name>plenora::MainWindow</name>
    <message>
        <source>Change the weight in any solar system object&apos;s weight control 
to calculate what that weight would be on the other objects.</source>
        <translation>Changez le poids sous un astre pour voir
combien il pèserait sur les autres astres.</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Adjust the relative weights</source>
        <translation>Ajuster les poids relatifs</translation>
    </message>
    <message>
        <source>About Plenora</source>
        <translation>À propos de Plenora</translation>
    </message>
    <message>
        <source>Exit Plenora</source>
        <translation>Quitter Plenora</translation>
    </message>
    <message>
        <source>%1. Adjust the relative weights: %2, then reset them to their defaults: %3. About Plenora: %4.</source>
        <translation>%1. Ajuster les poids relatifs&#xa0;: %2, puis les rétablir par défaut&#xa0;: %3. À propos de Plenora&#xa0;: %4.</translation>
    </message>
    <message>
        <source>%1 weight</source>
        <translation>%1&#xa0;: poids</translation>
    </message>
</context>
<context>
    <name>plenora::Page</name>
    <message>
        <source>Open settings file…</source>
        <translation>Ouvrir le fichier de réglages…</translation>
    </message>
    <message>
        <source>Save settings file…</source>
        <translation>Enregistrer le fichier de réglages…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
</TS>
