// The body names in the user's language over the English ones, as the
// desktop lays them: each name's patch of the picture without names (the
// strip names/scene.png) and every name's ink, white, over it (the strip
// names/<language>.png holds the ink's coverage). English lays none.

function loadImage(src) {
    return new Promise((resolve, reject) => {
        const image = new Image();
        image.onload = () => resolve(image);
        image.onerror = reject;
        image.src = src;
    });
}

// The coverage strip as white ink of that coverage.
function whiteInk(coverage) {
    const canvas = document.createElement("canvas");
    canvas.width = coverage.naturalWidth;
    canvas.height = coverage.naturalHeight;
    const context = canvas.getContext("2d");
    context.drawImage(coverage, 0, 0);
    const pixels = context.getImageData(0, 0, canvas.width, canvas.height);
    const d = pixels.data;
    for (let i = 0; i < d.length; i += 4) {
        d[i + 3] = d[i];
        d[i] = d[i + 1] = d[i + 2] = 255;
    }
    context.putImageData(pixels, 0, 0);
    return canvas;
}

let drawing = 0;

export async function drawNames(canvas, layout, language) {
    const ticket = ++drawing;
    const context = canvas.getContext("2d");
    if (!language) {
        canvas.hidden = true;
        return;
    }
    const k = globalThis.devicePixelRatio > 1 ? 2 : 1;
    const suffix = k === 2 ? "@2x" : "";
    const [scene, coverage] = await Promise.all([
        loadImage(`names/scene${suffix}.png`),
        loadImage(`names/${language}${suffix}.png`),
    ]);
    if (ticket !== drawing) return;
    const ink = whiteInk(coverage);
    // The picture's own size, whichever of its files the browser took.
    canvas.width = 500 * k;
    canvas.height = 400 * k;
    context.clearRect(0, 0, canvas.width, canvas.height);
    const places = layout.map((body) => (k === 2 ? body.names2 : body.names1));
    for (const place of places) {
        const [x0, y0, x1, y1] = place.patch;
        context.drawImage(scene, 0, place.patchStrip, x1 - x0 + 1, y1 - y0 + 1, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    }
    for (const place of places) {
        const [x0, y0, x1, y1] = place.box;
        context.drawImage(ink, 0, place.inkStrip, x1 - x0 + 1, y1 - y0 + 1, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    }
    canvas.hidden = false;
}
