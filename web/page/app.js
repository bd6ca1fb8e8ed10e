// The page: kaltrin-code's own commands, compiled with the core, answer
// every pick; the bands are painted as SVG.
'use strict';

// How each colour is painted (the colour-code core names them, in its order).
const PAINT = {
  silver: '#c0c0c0', gold: '#d4a017', black: '#000000', brown: '#7b3f00', red: '#e00000', orange: '#ff8c00',
  yellow: '#ffe000', green: '#00a000', blue: '#1e50ff', violet: '#8b00c9', grey: '#808080', white: '#ffffff',
};
const CAPTIONS = ['Первая полоса', 'Вторая полоса', 'Третья полоса', 'Четвёртая полоса', 'Пятая полоса',
                  'Шестая полоса'];

const $ = id => document.getElementById(id);

function lines(text) {
  return text.split('\n').filter(line => line.length > 0);
}

// Shows an answer, or why there is none: its first line in the result box,
// the rest below it.
function show(resultId, detailsId, answer) {
  const all = lines(answer.out || answer.err);
  $(resultId).textContent = all.length ? all[0] : '';
  const details = $(detailsId);
  details.replaceChildren(...all.slice(1).filter(line => !line.startsWith('Подробнее:'))
    .map(line => Object.assign(document.createElement('li'), {textContent: line})));
}

// Draws a resistor with bands of the given English colour names.
function paint(svg, englishNames) {
  const ns = 'http://www.w3.org/2000/svg';
  const title = svg.querySelector('title');
  svg.replaceChildren(title);
  const make = (name, attributes) => {
    const element = document.createElementNS(ns, name);
    for (const [key, value] of Object.entries(attributes))
      element.setAttribute(key, value);
    svg.appendChild(element);
    return element;
  };
  make('line', {x1: 10, y1: 45, x2: 310, y2: 45, stroke: '#9a9a9a', 'stroke-width': 4});
  make('rect', {x: 70, y: 15, width: 180, height: 60, rx: 22, fill: '#e7cfa3', stroke: '#a88a5a'});
  // Evenly over the body; from four bands on, the last (the tolerance) apart.
  const count = englishNames.length;
  const apart = count >= 4;
  const spread = apart ? count - 1 : count;
  englishNames.forEach((english, i) => {
    const x = apart && i === count - 1 ? 222 : 92 + (spread > 1 ? i * (apart ? 100 : 110) / (spread - 1) : 55);
    make('rect', {x, y: 15, width: 12, height: 60, fill: PAINT[english] || 'none', stroke: '#555', 'stroke-width': .5,
                  'data-colour': english});
  });
}

function start(core) {
  // kaltrin-code's arguments as UTF-8, each ended by a zero byte.
  const encoder = new TextEncoder();
  const run = args => {
    const packed = encoder.encode(args.map(arg => arg + '\0').join(''));
    const at = core._malloc(packed.length + 1);
    core.HEAPU8.set(packed, at);
    try {
      return JSON.parse(core.UTF8ToString(core._kaltrin_run(at, packed.length)));
    } finally {
      core._free(at);
    }
  };
  const model = JSON.parse(core.UTF8ToString(core._kaltrin_colours()));
  const colours = model.colours;
  const englishOf = name => (colours.find(c => c.name === name) || {}).english;

  // The six selectors, each labelled by its caption.
  const selects = CAPTIONS.map((caption, i) => {
    const label = document.createElement('label');
    label.textContent = caption;
    const select = document.createElement('select');
    select.id = 'band' + (i + 1);
    label.appendChild(select);
    $('bands').appendChild(label);
    select.addEventListener('change', evaluate);
    return select;
  });

  function bandCount() {
    return Number(document.querySelector('input[name="bands"]:checked').value);
  }

  // Offers each position exactly the colours its role allows in this mode.
  function offer() {
    const lists = model.positions[String(bandCount())];
    selects.forEach((select, i) => {
      const kept = select.value;
      const list = lists[i] || [];
      select.parentElement.hidden = i >= lists.length;
      select.replaceChildren(Object.assign(document.createElement('option'), {value: '', textContent: 'Введите цвет'}),
        ...list.map(index => Object.assign(document.createElement('option'),
                                           {value: colours[index].name, textContent: colours[index].name})));
      select.value = list.some(index => colours[index].name === kept) ? kept : '';
    });
    evaluate();
  }

  function evaluate() {
    const picked = selects.slice(0, bandCount()).map(select => select.value);
    show('result', 'details', run(['decode', ...picked]));
    paint($('picture'), picked.filter(name => name).map(englishOf));
    $('picture').setAttribute('aria-description', picked.map(name => name || '—').join(', '));
  }

  document.querySelectorAll('input[name="bands"]').forEach(radio => radio.addEventListener('change', offer));

  $('write-form').addEventListener('submit', event => {
    event.preventDefault();
    const args = ['encode', $('value').value];
    if ($('write-bands').value)
      args.push('--bands', $('write-bands').value);
    const answer = run(args);
    show('write-result', 'write-details', answer);
    const json = run([...args, '--json']);
    const written = json.status === 0 ? JSON.parse(json.out).colours || [] : [];
    paint($('write-picture'), written.map(englishOf));
    const smd = run(['encode', $('value').value, '--smd']);
    if (smd.status === 0)
      $('write-details').appendChild(Object.assign(document.createElement('li'),
                                                   {textContent: 'SMD: ' + lines(smd.out).join('; ')}));
  });

  $('smd-form').addEventListener('submit', event => {
    event.preventDefault();
    show('smd-result', 'smd-details', run(['smd', $('smd-code').value]));
  });

  document.querySelectorAll('nav button').forEach(button => button.addEventListener('click', () => {
    document.querySelectorAll('nav button').forEach(other => other.setAttribute('aria-pressed', String(other === button)));
    for (const id of ['read', 'write', 'smd'])
      $(id).hidden = id !== button.dataset.view;
  }));

  offer();
  document.body.dataset.ready = 'true';
}

KaltrinCore().then(start);
if ('serviceWorker' in navigator)
  navigator.serviceWorker.register('sw.js');
