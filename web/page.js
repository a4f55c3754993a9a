// SPDX-License-Identifier: GPL-3.0-or-later
// WELLOSKOP in the browser: the window's controls, keys and picture menu made from the
// tables below, each running one command of the core (compiled to WebAssembly); the core's
// picture drawn into the canvas, with its texts in Liberation Sans; sounds through Web Audio.
'use strict';

(function () {
  // The page is German; ?lang=en is kept for the English texts to come.
  const language = new URLSearchParams(location.search).get('lang') === 'en' ? 'en' : 'de';
  document.documentElement.lang = language;

  // The window's controls in the control panel's order, with its captions. A group holds
  // labels and two buttons or a radio group; a caption taken from the core names its fact.
  const controlTable = [
    { group: 'Panel2', legend: 'Funktion wählen',
      buttons: [['Bfktnr_zur', '<--', 'previous_function'], ['Bfktnr_vor', '-->', 'next_function']] },
    { group: 'Panel1', radio: 'Rfktarg', labels: ['Wahl des Arguments der', 'periodischen Funktion'],
      items: [['F ( t )', 'argument_t', (f) => f.arg_t], ['F ( X )', 'argument_x', (f) => !f.arg_t]] },
    { button: 'Bfkt', fact: 'bfkt', command: 'function_view' },
    { rule: true },
    { group: 'Panel5', radio: 'Reinzel', labels: ['auch alle Einzelschwingungen', 'im Bild darstellen'],
      items: [['ja', 'single_harmonics', (f) => f.einzel], ['nein', 'partial_sum_only', (f) => !f.einzel]] },
    { group: 'Panel3', labels: ['Obergrenze der', 'Partialsumme'],
      buttons: [['Bsummind_min', 'n : = n - 1', 'fewer_harmonics'], ['Bsummind_plu', 'n : = n + 1', 'more_harmonics']] },
    { group: 'Panel4', labels: ['Intervallgrenze', { fact: 'interval' }],
      buttons: [['Bxmax_halb', 'mal  0.5', 'halve_interval'], ['Bxmax_dopp', 'mal  2', 'double_interval']] },
    { rule: true },
    { button: 'Bger_unger', caption: 'Darstellung  gerader / ungerader Anteil', command: 'even_odd' },
    { rule: true },
    { button: 'Bspek', caption: 'Darstellung des Linien- Spektrums  ', command: 'spectrum' },
    { group: 'Panel7', labels: ['Reelle Form der', 'Fourier- Reihe'],
      buttons: [['Bre_cos', 'cos / sin', 'spectrum_cos_sin'], ['Bre_phi', '| A | , phi', 'spectrum_amp_phase']] },
    { group: 'Panel8', labels: ['Komplexe Form der', 'Fourier- Reihe'],
      buttons: [['Bko_re', 'Re + j Im', 'spectrum_re_im'], ['Bko_phi', '| c | , PHI', 'spectrum_mag_phase']] },
    { rule: true },
    { group: 'Panel13', radio: 'Rbunt', legend: 'Darstellung am Bildschirm',
      items: [['farbig auf weißem Hintergrund', 'scheme_1', (f) => f.scheme === 1],
              ['farbig auf schwarzem Hintergrund', 'scheme_2', (f) => f.scheme === 2],
              ['schwarz auf weißem Hintergrund', 'scheme_3', (f) => f.scheme === 3]] },
    { rule: true },
    { button: 'Bwav', caption: 'Funktion mit Grundfreq. = 300 Hz anhören', command: 'play_function' },
    { button: 'Bhardcopy', caption: 'Anzeige als   BITMAP- DATEI   abspeichern', command: 'snapshot' },
    { button: 'Bende', caption: 'Programm   WELLOSKOP   beenden', command: 'quit' },
  ];

  // The picture menu: text ({n}: the upper index), key and its German name, command.
  const pictureMenu = [
    ['Konvergenz der Partialsumme', 'k', 'K', 'convergence'],
    ['Partialsumme anhören (n = {n})', 'p', 'P', 'play_partial_sum'],
    ['Eigene Funktion …', 'e', 'E', 'own_function_editor'],
    ['Übertragung durch ein System', 's', 'S', 'system'],
    ['Nächstes System', 'w', 'W', 'next_system'],
    ['Kennfrequenz fg, f0 höher', 'f', 'F', 'raise_frequency'],
    ['Kennfrequenz fg, f0 tiefer', 'Shift+f', 'Umschalt+F', 'lower_frequency'],
    ['Güte Q höher', 'q', 'Q', 'raise_quality'],
    ['Güte Q tiefer', 'Shift+q', 'Umschalt+Q', 'lower_quality'],
    ['Nur das Bild, bildschirmfüllend (ein und aus)', 'f5', 'F5', 'picture_only'],
    ['Bild speichern …', 'Ctrl+Shift+s', 'Strg+Umschalt+S', 'save_picture'],
    ['Bild kopieren', 'Ctrl+c', 'Strg+C', 'copy_picture'],
  ];

  // The buttons' keys: key, German name, command.
  const buttonKeys = [
    ['pageup', 'Bild ↑', 'previous_function', 'Bfktnr_zur'],
    ['pagedown', 'Bild ↓', 'next_function', 'Bfktnr_vor'],
    ['-', '−', 'fewer_harmonics', 'Bsummind_min'],
    ['+', '+', 'more_harmonics', 'Bsummind_plu'],
    ['Ctrl+s', 'Strg+S', 'snapshot', 'Bhardcopy'],
    ['Ctrl+q', 'Strg+Q', 'quit', 'Bende'],
  ];

  const texts = {
    cannotClose: 'Der Browser lässt die Seite ihr Fenster nicht schließen; WELLOSKOP endet mit dem Schließen des Tabs.',
    noClipboard: 'Dieser Browser lässt die Seite kein Bild in die Zwischenablage legen; „Bild speichern …“ (Strg+Umschalt+S) speichert es als Datei.',
    keysTitle: 'Tasten von WELLOSKOP',
    inPicture: 'Im Bild',
    rightClick: 'Rechtsklick, Umschalt+F10, Menütaste',
    openMenu: 'Menü des Bildes öffnen',
    help: 'Diese Hilfe',
    noSound: 'Der Browser spielt keinen Ton ab.',
  };

  const canvas = document.getElementById('picture');
  const context = canvas.getContext('2d');
  const titleLine = document.getElementById('title');
  let core, api, facts = {}, title = '';

  // ---- the core ----
  function bind(module) {
    const c = (name, result, args) => module.cwrap(name, result, args);
    return {
      start: c('wk_start', 'number', []),
      run: c('wk_run', 'number', ['string']),
      message: c('wk_message', 'string', []),
      draw: c('wk_draw', 'number', ['number']),
      pixels: c('wk_pixels', 'number', []),
      width: c('wk_pixel_width', 'number', []),
      height: c('wk_pixel_height', 'number', []),
      texts: c('wk_texts', 'string', []),
      facts: c('wk_facts', 'string', []),
      makeSound: c('wk_make_sound', 'number', []),
      soundSamples: c('wk_sound_samples', 'number', []),
      soundLength: c('wk_sound_length', 'number', []),
      soundRate: c('wk_sound_rate', 'number', []),
      openOwn: c('wk_open_own', 'number', ['string']),
      ownFile: c('wk_own_file', 'string', []),
      ownPoints: c('wk_own_points', 'string', []),
      showOwn: c('wk_show_own', 'number', ['string', 'string']),
    };
  }

  // ---- messages ----
  const dialog = document.getElementById('dialog');
  function showMessage(text) {
    document.getElementById('dialog-text').textContent = text.replace(/\r/g, '\n');
    dialog.hidden = false;
    document.getElementById('dialog-ok').focus();
  }
  document.getElementById('dialog-ok').addEventListener('click', () => {
    dialog.hidden = true;
    canvas.focus();
  });

  // ---- the picture ----
  // The picture's size on the screen: a whole number of device pixels per pixel where that
  // fills most of the room (sharp, every line as wide as the desktop's), else the room.
  function fitPicture() {
    const ratio = window.devicePixelRatio || 1;
    const controls = document.getElementById('controls').offsetWidth;
    const upright = getComputedStyle(document.getElementById('window')).flexDirection === 'column';
    const room = upright ? document.documentElement.clientWidth
      : Math.min(document.documentElement.clientWidth - controls, (window.innerHeight * 751) / 714);
    const whole = Math.floor((room * ratio) / 751);
    const sharp = (whole * 751) / ratio;
    canvas.style.width = sharp >= 0.8 * room ? `${sharp}px` : `${Math.floor(room)}px`;
  }

  // Device pixels per pixel of the drawing: the screen's, at least 1.
  function scaleForCanvas() {
    const width = canvas.getBoundingClientRect().width || 751;
    return Math.max(1, Math.min(8, Math.round((width * (window.devicePixelRatio || 1)) / 751)));
  }

  // A white panel with its bevels (raised outside, lowered inside) and one line of text.
  function panel(x, y, width, height, text, family, scale) {
    const fill = (colour, px, py, w, h) => {
      context.fillStyle = colour;
      context.fillRect(px * scale, py * scale, w * scale, h * scale);
    };
    fill('#ffffff', x, y, width, height);
    const bevel = (left, top, right, bottom, raised) => {
      for (let k = 0; k < 2; ++k, ++left, ++top, --right, --bottom) {
        const light = '#ffffff', dark = '#a0a0a0';
        fill(raised ? light : dark, left, top, right - left + 1, 1);
        fill(raised ? light : dark, left, top, 1, bottom - top + 1);
        fill(raised ? dark : light, left, bottom, right - left + 1, 1);
        fill(raised ? dark : light, right, top, 1, bottom - top + 1);
      }
    };
    bevel(x, y, x + width - 1, y + height - 1, true);
    bevel(x + 2, y + 2, x + width - 3, y + height - 3, false);
    context.fillStyle = '#000000';
    context.font = `${13 * scale}px "${family}"`;
    context.fillText(text, (x + 20) * scale, (y + (family.endsWith('Narrow') ? 8 : 10) + 12) * scale);
  }

  const infoLine = '  PROGRAMM   WELLOSKOP  ZUR DARSTELLUNG DER FOURIER-REIHEN PERIODISCHER, NICHTSINUSFÖRMIGER FUNKTIONEN';

  function drawPicture() {
    fitPicture();
    const scale = scaleForCanvas();
    if (api.draw(scale) !== 0) {
      showMessage(api.message());
      return;
    }
    const width = api.width(), height = api.height();
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    // A view on the core's memory, not a copy (copying 2 MB out of it takes milliseconds):
    // putImageData copies the pixels before the core runs again.
    const rgba = new Uint8ClampedArray(core.HEAPU8.buffer, api.pixels(), width * height * 4);
    context.putImageData(new ImageData(rgba, width, height), 0, 0);
    context.textBaseline = 'alphabetic';
    // Where texts lie, in pixels (x, y, width, height): the page test leaves them out when it
    // holds the picture against the desktop's, whose texts are not smoothed.
    canvas.textBoxes = [[0, 0, 752, 34], [0, 678, 752, 30]];
    let font = '';
    for (const t of JSON.parse(api.texts())) {
      if (font !== `${t.size * scale}px "WELLOSKOP Sans"`) {
        font = `${t.size * scale}px "WELLOSKOP Sans"`;
        context.font = font;
      }
      context.fillStyle = t.colour;
      const metrics = context.measureText(t.text);
      let x = t.x;
      if (t.right_end) {
        const lastInk = Math.ceil(metrics.actualBoundingBoxRight / scale) - 1;
        x = Math.min(x, t.right_end - 1 - lastInk);
      }
      context.fillText(t.text, x * scale, (t.y + t.ascent) * scale);
      canvas.textBoxes.push([x - 1, t.y - 1, metrics.width / scale + 3, t.size + 5]);
    }
    facts = JSON.parse(api.facts());
    title = facts.title;
    panel(0, 0, 752, 34, title, 'WELLOSKOP Sans', scale);
    panel(0, 678, 752, 30, infoLine, 'WELLOSKOP Sans Narrow', scale);
    titleLine.textContent = title;
    canvas.setAttribute('aria-label', title);
  }

  // ---- commands ----
  function run(command) {
    closeMenu();
    const status = api.run(command);
    facts = JSON.parse(api.facts());
    if (status === 1) {
      showMessage(api.message());
    } else if (status === 0) {
      if (facts.drawn) drawPicture();
      if (facts.play) play();
      if (facts.task) tasks[facts.task]?.();
    }
    showFacts();
  }

  // ---- the controls ----
  const factHolders = [];
  function makeButton(name, caption, command, kind) {
    const b = document.createElement('button');
    b.type = 'button';
    b.id = name;
    b.className = kind;
    b.textContent = caption;
    b.addEventListener('click', () => run(command));
    return b;
  }

  function makeControls() {
    const panelElement = document.getElementById('controls');
    for (const row of controlTable) {
      if (row.rule) {
        panelElement.append(document.createElement('hr'));
      } else if (row.button) {
        const b = makeButton(row.button, row.caption || '', row.command, 'wide');
        if (row.fact) factHolders.push(() => { b.textContent = facts[row.fact]; });
        panelElement.append(b);
      } else {
        const group = document.createElement(row.legend ? 'fieldset' : 'div');
        group.id = row.group;
        group.className = 'group' + (row.radio ? ' radios' : '');
        if (row.legend) {
          const legend = document.createElement('legend');
          legend.textContent = row.legend;
          group.append(legend);
        }
        if (row.radio) group.append(makeRadios(row));
        const labels = document.createElement('div');
        labels.className = 'labels';
        for (const text of row.labels || []) {
          const span = document.createElement('span');
          if (typeof text === 'string') span.textContent = text;
          else factHolders.push(() => { span.textContent = facts[text.fact]; });
          labels.append(span);
        }
        if (row.buttons) {
          group.append(makeButton(...row.buttons[0], 'small'), labels, makeButton(...row.buttons[1], 'small'));
        } else if (row.labels) {
          group.append(labels);
        }
        panelElement.append(group);
      }
    }
  }

  function makeRadios(row) {
    const list = document.createElement('div');
    list.className = 'radio-list';
    list.setAttribute('role', 'radiogroup');
    list.id = row.radio;
    row.items.forEach(([caption, command, checked], k) => {
      const label = document.createElement('label');
      const input = document.createElement('input');
      input.type = 'radio';
      input.name = row.radio;
      input.id = `${row.radio}_${k + 1}`;
      input.addEventListener('change', () => { if (input.checked) run(command); });
      factHolders.push(() => { input.checked = checked(facts); });
      label.append(input, document.createTextNode(caption));
      list.append(label);
    });
    return list;
  }

  function showFacts() {
    for (const show of factHolders) show();
  }

  // ---- keys ----
  function keyName(e) {
    const key = e.key.length === 1 ? e.key.toLowerCase() : e.key.toLowerCase();
    return (e.ctrlKey || e.metaKey ? 'Ctrl+' : '') + (e.shiftKey && e.key.length === 1 && /[a-z]/i.test(e.key) ? 'Shift+' : '') + key;
  }

  const keyCommands = new Map();
  for (const [key, , command] of buttonKeys) keyCommands.set(key, command);
  for (const [, key, , command] of pictureMenu) keyCommands.set(key, command);

  document.addEventListener('keydown', (e) => {
    if (!dialog.hidden) {
      if (e.key === 'Escape' || e.key === 'Enter') { dialog.hidden = true; e.preventDefault(); }
      return;
    }
    if (e.target.closest && e.target.closest('#editor')) return;
    const name = keyName(e);
    if (name === 'f1' || name === 'help') {
      e.preventDefault();
      showHelp();
    } else if (name === 'escape') {
      closeMenu();
    } else if (name === 'contextmenu' || (e.shiftKey && name === 'f10')) {
      e.preventDefault();
      const r = canvas.getBoundingClientRect();
      openMenu(r.left + 16, r.top + 50);
    } else if (keyCommands.has(name)) {
      if (name === 'Ctrl+c' && String(window.getSelection())) return;
      e.preventDefault();
      run(keyCommands.get(name));
    }
  });

  function showHelp() {
    const row = (key, what) => `${key}\t${what}`;
    const lines = [texts.keysTitle, ''];
    for (const [, german, , button] of buttonKeys)
      lines.push(row(german, (document.getElementById(button)?.textContent || '').trim()));
    lines.push('', texts.inPicture, row(texts.rightClick, texts.openMenu));
    for (const [text, , german] of pictureMenu) lines.push(row(german, text.replace('{n}', facts.n)));
    lines.push('', row('F1', texts.help));
    showMessage(lines.join('\n'));
  }

  // ---- the picture menu ----
  const menu = document.getElementById('menu');
  function openMenu(x, y) {
    menu.replaceChildren();
    for (const [text, , german, command] of pictureMenu) {
      const b = document.createElement('button');
      b.type = 'button';
      b.setAttribute('role', 'menuitem');
      const what = document.createElement('span');
      what.textContent = text.replace('{n}', facts.n);
      const key = document.createElement('span');
      key.textContent = german;
      b.append(what, key);
      b.addEventListener('click', () => run(command));
      menu.append(b);
    }
    menu.hidden = false;
    menu.style.left = `${Math.max(0, Math.min(x, window.innerWidth - menu.offsetWidth))}px`;
    menu.style.top = `${Math.max(0, Math.min(y, window.innerHeight - menu.offsetHeight))}px`;
    menu.querySelector('button').focus();
  }
  function closeMenu() {
    menu.hidden = true;
  }
  canvas.addEventListener('contextmenu', (e) => {
    e.preventDefault();
    openMenu(e.clientX, e.clientY);
  });
  document.addEventListener('pointerdown', (e) => {
    if (!menu.hidden && !menu.contains(e.target)) closeMenu();
  });

  // ---- sound ----
  let audio = null, playing = null;
  function play() {
    if (api.makeSound() !== 0) {
      showMessage(api.message());
      return;
    }
    const length = api.soundLength(), rate = api.soundRate();
    if (!length) return;
    const samples = new Int16Array(core.HEAP16.buffer, api.soundSamples(), length);
    try {
      audio = audio || new AudioContext();
      const buffer = audio.createBuffer(1, length, rate);
      const channel = buffer.getChannelData(0);
      for (let k = 0; k < length; ++k) channel[k] = samples[k] / 32768;
      if (playing) playing.stop();
      playing = audio.createBufferSource();
      playing.buffer = buffer;
      playing.connect(audio.destination);
      playing.start();
    } catch (error) {
      showMessage(texts.noSound);
    }
  }

  // ---- what only the page can do ----
  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  function savePicture(name) {
    canvas.toBlob((blob) => download(blob, name), 'image/png');
  }

  // The snapshot's numbered name, WELLOSKOP01 on; the number remembered where the browser lets
  // the page remember it.
  function snapshotName() {
    let number = 1;
    try {
      number = Number(localStorage.getItem('welloskop-snapshot') || 0) + 1;
      localStorage.setItem('welloskop-snapshot', String(number));
    } catch (error) {
      number = (snapshotName.count = (snapshotName.count || 0) + 1);
    }
    return `WELLOSKOP${String(number).padStart(2, '0')}.PNG`;
  }

  const tasks = {
    snapshot: () => savePicture(snapshotName()),
    save_picture: () => savePicture(`WELLOSKOP-${facts.subject}.png`),
    copy_picture: () => {
      if (!navigator.clipboard || !window.ClipboardItem) {
        showMessage(texts.noClipboard);
        return;
      }
      canvas.toBlob((blob) => navigator.clipboard.write([new ClipboardItem({ 'image/png': blob })])
        .catch(() => showMessage(texts.noClipboard)), 'image/png');
    },
    own_function_editor: () => editor.open(),
    picture_only: () => {
      const area = document.getElementById('picture-area');
      if (document.fullscreenElement) document.exitFullscreen();
      else if (area.requestFullscreen) area.requestFullscreen().then(drawPicture, () => {});
    },
    quit: () => {
      window.close();
      setTimeout(() => { if (!window.closed) showMessage(texts.cannotClose); }, 200);
    },
  };
  document.addEventListener('fullscreenchange', () => drawPicture());

  // ---- the own function's editor ----
  const editor = (() => {
    const section = document.getElementById('editor');
    const area = document.getElementById('editor-area');
    const pen = area.getContext('2d');
    const name = document.getElementById('editor-name');
    const note = document.getElementById('editor-message');
    const limit = 1.5;
    let points = [];
    let stroke = null;

    const toPoint = (e) => {
      const r = area.getBoundingClientRect();
      const t = Math.min(1, Math.max(0, (e.clientX - r.left) / r.width));
      const y = Math.min(limit, Math.max(-limit, limit - (2 * limit * (e.clientY - r.top)) / r.height));
      return { t: Math.round(t * 40) / 40, y: Math.round(y * 20) / 20 };
    };
    const toPixel = (p) => [p.t * area.width, ((limit - p.y) / (2 * limit)) * area.height];

    function paint() {
      pen.fillStyle = '#ffffff';
      pen.fillRect(0, 0, area.width, area.height);
      pen.strokeStyle = '#c0c0c0';
      pen.lineWidth = 1;
      for (let k = 0; k <= 4; ++k) {
        pen.beginPath();
        pen.moveTo((k * area.width) / 4 + 0.5, 0);
        pen.lineTo((k * area.width) / 4 + 0.5, area.height);
        pen.stroke();
      }
      for (const y of [-1, 0, 1]) {
        const [, py] = toPixel({ t: 0, y });
        pen.beginPath();
        pen.moveTo(0, py + 0.5);
        pen.lineTo(area.width, py + 0.5);
        pen.stroke();
      }
      pen.strokeStyle = '#0000ff';
      pen.lineWidth = 2;
      pen.beginPath();
      points.forEach((p, k) => (k ? pen.lineTo(...toPixel(p)) : pen.moveTo(...toPixel(p))));
      pen.stroke();
      pen.fillStyle = '#ff0000';
      for (const p of points) {
        const [x, y] = toPixel(p);
        pen.fillRect(x - 3, y - 3, 6, 6);
      }
    }

    // A click sets a corner point; a stroke puts its points, one each 1/40 of the period, in
    // place of those under it.
    area.addEventListener('pointerdown', (e) => {
      area.setPointerCapture(e.pointerId);
      stroke = [toPoint(e)];
    });
    area.addEventListener('pointermove', (e) => {
      if (!stroke) return;
      const p = toPoint(e);
      const last = stroke[stroke.length - 1];
      if (p.t !== last.t) stroke.push(p);
      else last.y = p.y;
    });
    area.addEventListener('pointerup', () => {
      if (!stroke) return;
      const from = Math.min(...stroke.map((p) => p.t)), to = Math.max(...stroke.map((p) => p.t));
      const kept = stroke.length > 1 ? points.filter((p) => p.t < from || p.t > to) : points;
      points = kept.concat(stroke).sort((a, b) => a.t - b.t).slice(0, 64);
      stroke = null;
      note.textContent = '';
      paint();
    });

    function load() {
      points = JSON.parse(api.ownPoints());
      name.value = facts.subject === 'FE' ? JSON.parse(api.facts()).own_name || name.value : name.value;
      paint();
    }

    document.getElementById('editor-clear').addEventListener('click', () => {
      points = [];
      note.textContent = '';
      paint();
    });
    document.getElementById('editor-apply').addEventListener('click', () => {
      const text = points.map((p) => `${p.t} ${p.y}`).join("\n");
      if (api.showOwn(name.value, text) !== 0) {
        note.textContent = api.message();
        return;
      }
      note.textContent = '';
      facts = JSON.parse(api.facts());
      drawPicture();
      showFacts();
    });
    const file = document.getElementById('editor-file');
    document.getElementById('editor-open').addEventListener('click', () => file.click());
    file.addEventListener('change', async () => {
      const chosen = file.files[0];
      file.value = '';
      if (!chosen) return;
      const text = chosen.size > 65536 ? '' : await chosen.text();
      if (api.openOwn(text) !== 0) {
        note.textContent = api.message();
        return;
      }
      note.textContent = '';
      facts = JSON.parse(api.facts());
      drawPicture();
      showFacts();
      load();
    });
    document.getElementById('editor-save').addEventListener('click', () => {
      const text = api.ownFile();
      if (!text) {
        note.textContent = api.message();
        return;
      }
      download(new Blob([text], { type: 'text/plain' }), `${name.value || 'FE'}.wsk`);
    });
    document.getElementById('editor-close').addEventListener('click', () => { section.hidden = true; });

    return {
      open() {
        section.hidden = false;
        load();
        section.scrollIntoView({ block: 'nearest' });
      },
    };
  })();

  // ---- start ----
  function cannotStart() {
    document.getElementById('cannot-start').hidden = false;
    document.getElementById('cannot-start').style.display = 'block';
    document.getElementById('window').hidden = true;
  }

  async function start() {
    if (typeof WebAssembly !== 'object' || typeof createWelloskop !== 'function') {
      cannotStart();
      return;
    }
    try {
      core = await createWelloskop();
      api = bind(core);
      if (api.start() !== 0) throw new Error(api.message());
      await Promise.all([document.fonts.load('13px "WELLOSKOP Sans"'),
        document.fonts.load('13px "WELLOSKOP Sans Narrow"')]);
      document.getElementById('cannot-start').style.display = 'none';
      document.getElementById('window').hidden = false;
      makeControls();
      facts = JSON.parse(api.facts());
      drawPicture();
      showFacts();
      document.body.dataset.ready = 'yes';
      performance.mark('welloskop-first-picture');
      window.addEventListener('resize', () => {
        fitPicture();
        if (scaleForCanvas() * 751 !== canvas.width) drawPicture();
      });
    } catch (error) {
      console.warn(error);
      cannotStart();
    }
  }
  start();
})();
